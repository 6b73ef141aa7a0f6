import { createGraphqlClient, type GraphqlClient } from '../api/graphqlClient';
import { createRealtime, type Realtime } from '../live/realtime';
import { webSocketUrlOf } from '../platform/apiUrl';
import { MeDocument } from '../../src/gql/graphql';
import { createStartServices, type ServicesOptions, type StartServices } from './startServices';

/** The objects a signed-in page holds, built once per page load and never replaced. */
export interface Services extends StartServices {
  readonly realtime: Realtime;
  readonly graphqlClient: GraphqlClient;
}

/** Builds the signed-in area's services over the start services, in their fixed order: realtime, graphqlClient. */
export function connectServices(start: StartServices, options: ServicesOptions): Services {
  const { platform, session } = start;
  const realtime = createRealtime({
    url: webSocketUrlOf(platform.apiUrl),
    session,
    // The GraphQL client is built next; the check only runs once a socket was refused.
    checkSession: () => graphqlClient.query({ query: MeDocument, fetchPolicy: 'network-only' }),
    webSocket: options.webSocket,
  });
  const graphqlClient = createGraphqlClient({ apiUrl: platform.apiUrl, fetch: platform.fetch, session, realtime });
  return { ...start, realtime, graphqlClient };
}

/**
 * Every service at once, in their fixed order: platform, authApi, session, realtime, graphqlClient. The page itself
 * builds the last two only when the signed-in area first opens; a harness that renders signed-in pieces builds all.
 */
export function createServices(options: ServicesOptions = {}): Services {
  return createStartServices(options).signedIn.connect(connectServices);
}
