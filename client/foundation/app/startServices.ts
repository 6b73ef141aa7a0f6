import { createPlatform } from '../platform/createPlatform';
import type { Platform } from '../platform/types';
import { createAuthApi, type AuthApi } from '../session/authApi';
import { createSession, type ClientSession } from '../session/session';
import type { Services } from './services';

/**
 * The services of the page before anyone is signed in: what the sign-in and e-mailed-link screens use. The GraphQL
 * client and the live events belong to the signed-in area and load with it, so the first screen never carries them.
 */
export interface StartServices {
  readonly platform: Platform;
  readonly authApi: AuthApi;
  readonly session: ClientSession;
  readonly signedIn: SignedInServices;
}

/** The signed-in area's services, built once per page on first use. */
export interface SignedInServices {
  /** Loads their code and builds them on the first call; the same services afterwards. */
  load(): Promise<Services>;
  /** Builds them now with the given builder, unless they were built already (the same services then). */
  connect(build: ConnectServices): Services;
  /** Empties the GraphQL store a session leaves behind; there is none until the signed-in area was built. */
  clearStore(): Promise<void>;
}

export type ConnectServices = (start: StartServices, options: ServicesOptions) => Services;

export interface ServicesOptions {
  /** The platform adapter; by default the one for where the page runs. */
  readonly platform?: Platform;
  /** The WebSocket class of the live-events connection; by default the page's. */
  readonly webSocket?: unknown;
}

/** The code of the signed-in services: a chunk of its own, fetched when the signed-in area first opens. */
const loadConnectServices = async (): Promise<ConnectServices> => (await import('./services')).connectServices;

/**
 * Builds the services every screen has, in their fixed order: platform, authApi, session. `loadConnect` fetches the
 * signed-in services' code (tests give a failing one).
 */
export function createStartServices(options: ServicesOptions = {}, loadConnect = loadConnectServices): StartServices {
  const platform = options.platform ?? createPlatform();
  const authApi = createAuthApi(platform);
  const session = createSession({ secureStore: platform.secureStore, authApi });

  let connected: Services | null = null;
  let loading: Promise<Services> | null = null;
  const signedIn: SignedInServices = {
    load() {
      if (connected) return Promise.resolve(connected);
      loading ??= loadConnect().then(
        (connectServices) => signedIn.connect(connectServices),
        (error: unknown) => {
          // A chunk that failed to load (the connection dropped) is fetched again on the next visit.
          loading = null;
          throw error;
        },
      );
      return loading;
    },
    connect(build) {
      connected ??= build(start, options);
      return connected;
    },
    async clearStore() {
      await connected?.graphqlClient.clearStore();
    },
  };
  const start: StartServices = { platform, authApi, session, signedIn };
  return start;
}
