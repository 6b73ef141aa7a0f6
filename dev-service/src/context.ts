import { loadCaller, type Caller } from './access/caller.js';
import type { AuthService, Viewer } from './auth/authService.js';
import type { Clock } from './clock.js';
import type { Db } from './db/database.js';
import type { LiveHub } from './live/hub.js';
import type { Notifier } from './notifications/notifier.js';
import type { Outbox } from './outbox/outbox.js';
import type { Settings } from './settings.js';

/** What lives as long as the server: the database, the clock and the rules built on them. */
export interface Services {
  db: Db;
  clock: Clock;
  settings: Settings;
  outbox: Outbox;
  auth: AuthService;
  live: LiveHub;
  notifier: Notifier;
}

/** What each GraphQL operation sees. */
export interface RequestContext {
  services: Services;
  /** The signed-in caller; throws UNAUTHENTICATED (or USER_DISABLED) when there is none. */
  viewer(): Viewer;
  /** The caller when signed in, else null; never throws. */
  optionalViewer(): Viewer | null;
  /**
   * The signed-in caller's clinic, permissions and branches, read once for the request; throws as `viewer()` does.
   * Every query, mutation and subscription that touches clinic data starts here.
   */
  caller(): Caller;
}

export function bearerToken(header: string | undefined | null): string | null {
  const match = /^Bearer\s+(\S+)\s*$/i.exec(header ?? '');
  return match ? match[1] : null;
}

export function requestContext(services: Services, authorization: string | undefined | null): RequestContext {
  const token = bearerToken(authorization);
  let cached: Viewer | undefined;
  const viewer = () => (cached ??= services.auth.viewerFromAccessToken(token));
  let caller: Caller | undefined;
  return {
    services,
    viewer,
    caller: () => (caller ??= loadCaller(services.db, viewer().userId)),
    optionalViewer: () => {
      try {
        return viewer();
      } catch {
        return null;
      }
    },
  };
}
