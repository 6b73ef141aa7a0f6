import { createGraphqlClient, type GraphqlClient } from '../api/graphqlClient';
import { createRealtime, type Realtime } from '../live/realtime';
import { webSocketUrlOf } from '../platform/apiUrl';
import { createPlatform } from '../platform/createPlatform';
import type { Platform } from '../platform/types';
import { createAuthApi, type AuthApi } from '../session/authApi';
import { createSession, type ClientSession } from '../session/session';
import { MeDocument } from '../../src/gql/graphql';

/** The objects the client builds once per page load and never replaces. */
export interface Services {
  readonly platform: Platform;
  readonly authApi: AuthApi;
  readonly session: ClientSession;
  readonly realtime: Realtime;
  readonly graphqlClient: GraphqlClient;
}

export interface ServicesOptions {
  /** The platform adapter; by default the one for where the page runs. */
  readonly platform?: Platform;
  /** The WebSocket class of the live-events connection; by default the page's. */
  readonly webSocket?: unknown;
}

/** Builds the services in their fixed order: platform, authApi, session, realtime, graphqlClient. */
export function createServices(options: ServicesOptions = {}): Services {
  const platform = options.platform ?? createPlatform();
  const authApi = createAuthApi(platform);
  const session = createSession({ secureStore: platform.secureStore, authApi });
  const realtime = createRealtime({
    url: webSocketUrlOf(platform.apiUrl),
    session,
    // The GraphQL client is built next; the check only runs once a socket was refused.
    checkSession: () => graphqlClient.query({ query: MeDocument, fetchPolicy: 'network-only' }),
    webSocket: options.webSocket,
  });
  const graphqlClient = createGraphqlClient({ apiUrl: platform.apiUrl, fetch: platform.fetch, session, realtime });
  return { platform, authApi, session, realtime, graphqlClient };
}
