import { ApolloClient, InMemoryCache } from '@apollo/client';
import { ApolloLink } from '@apollo/client/link';
import { getMainDefinition } from '@apollo/client/utilities';
import { OperationTypeNode } from 'graphql';
import type { Realtime } from '../live/realtime';
import type { PlatformFetch } from '../platform/types';
import type { Session } from '../session/types';
import { createErrorStage } from './errorStage';
import { createHeaderStage } from './headerStage';
import { createHttpStage } from './httpStage';
import { createSubscriptionStage } from './subscriptionStage';
import { typePolicies } from './typePolicies';

export interface GraphqlClientOptions {
  readonly apiUrl: string;
  readonly fetch: PlatformFetch;
  readonly session: Session;
  readonly realtime: Realtime;
}

export type GraphqlClient = ApolloClient;

/** Queries and mutations: the error stage, then the header stage, then the HTTP stage. */
export function createRequestStages({ apiUrl, fetch, session }: Omit<GraphqlClientOptions, 'realtime'>): ApolloLink {
  return ApolloLink.from([createErrorStage(session), createHeaderStage(session), createHttpStage({ apiUrl, fetch })]);
}

function isSubscription(operation: ApolloLink.Operation): boolean {
  const definition = getMainDefinition(operation.query);
  return definition.kind === 'OperationDefinition' && definition.operation === OperationTypeNode.SUBSCRIPTION;
}

/**
 * The GraphQL client every screen uses: queries and mutations pass the error, header and HTTP stages in that
 * order; subscriptions go to the live-events connection. Clearing the store (sign-out) closes that connection.
 */
export function createGraphqlClient({ apiUrl, fetch, session, realtime }: GraphqlClientOptions): GraphqlClient {
  const requests = createRequestStages({ apiUrl, fetch, session });
  const client = new ApolloClient({
    link: ApolloLink.split(isSubscription, createSubscriptionStage(realtime), requests),
    cache: new InMemoryCache({ typePolicies }),
    // Queries keep the library's error policy "none": any GraphQL error fails them, with no partial data.
    defaultOptions: { watchQuery: { fetchPolicy: 'cache-and-network' } },
  });
  const closeRealtime = async (): Promise<void> => realtime.close();
  client.onClearStore(closeRealtime);
  client.onResetStore(closeRealtime);
  return client;
}
