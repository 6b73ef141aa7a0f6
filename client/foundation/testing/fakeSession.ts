import { vi } from 'vitest';
import type { Session, SessionEndReason, SessionState } from '../session/types';

export interface FakeSessionOptions {
  /** The access token the session holds at the start; null for none. */
  token?: string | null;
  /** Tokens handed out by successive refreshes; null ends the list with a refused refresh. */
  refreshedTokens?: (string | null)[];
}

/**
 * A small stand-in for the session object with the behaviour the transport relies on: one refresh at a time,
 * shared by concurrent callers, and a generation that moves on when the session ends.
 */
export function createFakeSession({ token = 'token-1', refreshedTokens = ['token-2'] }: FakeSessionOptions = {}) {
  let accessToken = token;
  let generation = 1;
  let state: SessionState = { status: 'signedIn' };
  let inFlight: Promise<string | null> | undefined;
  const pending = [...refreshedTokens];
  const counters = { refreshesRun: 0 };

  const session = {
    getState: () => state,
    getGeneration: () => generation,
    isEnding: () => false,
    subscribe: () => () => undefined,
    restore: async () => state,
    accept: async () => undefined,
    getAccessToken: vi.fn(async () => accessToken),
    refresh: vi.fn(
      () =>
        (inFlight ??= Promise.resolve().then(() => {
          counters.refreshesRun += 1;
          inFlight = undefined;
          accessToken = pending.shift() ?? null;
          return accessToken;
        })),
    ),
    endSession: vi.fn(async (reason: SessionEndReason) => {
      generation += 1;
      accessToken = null;
      state = { status: 'signedOut', reason };
    }),
    signOut: async () => undefined,
  } satisfies Session;

  return {
    session,
    counters,
    /** Moves to a new session, as signing out and in again does. */
    replaceSession() {
      generation += 1;
    },
  };
}
