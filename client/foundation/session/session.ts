// The session object: owns the access token (memory only) and the refresh token (secure store), restores a session on
// start, shares one refresh between all callers, and ends or signs out. The epoch discards the result of any step
// overtaken by an end or a newer sign-in; the generation lets requests and live connections ignore answers from an
// ended session.

import { ApiError, isTerminalSessionCode } from '../api/apiError';
import type { SecureStore } from '../platform/types';
import type { AuthApi } from './authApi';
import { serialStore } from './serialStore';
import type { Session, SessionEndReason, SessionListener, SessionState, SessionTokens } from './types';

/** The one key the refresh token is kept under in the secure store. */
export const REFRESH_TOKEN_KEY = 'refresh_token';

/** An access token is used while more than this many milliseconds of its lifetime remain. */
export const ACCESS_TOKEN_MIN_REMAINING_MS = 60_000;

export interface SessionOptions {
  readonly secureStore: SecureStore;
  readonly authApi: Pick<AuthApi, 'refreshSession' | 'logout'>;
  /** Milliseconds since the epoch; injectable for tests. */
  readonly now?: () => number;
}

export interface SignOutOptions {
  /** Called when the sign-out could not be finished on this device (the app shows a toast). */
  readonly onFailure?: (error: unknown) => void;
}

export interface ClientSession extends Session {
  signOut(options?: SignOutOptions): Promise<void>;
}

type RefreshOutcome =
  | { readonly kind: 'none' | 'failed' | 'superseded' | 'ended' }
  | { readonly kind: 'refreshed'; readonly accessToken: string };

type SignOutResult = { readonly ok: true } | { readonly ok: false; readonly error: unknown };

const IDLE: SessionState = { status: 'idle' };
const RESTORING: SessionState = { status: 'restoring' };
const SIGNED_IN: SessionState = { status: 'signedIn' };
const UNREACHABLE: SessionState = { status: 'unreachable' };

function isSameState(a: SessionState, b: SessionState): boolean {
  if (a.status !== b.status) return false;
  return a.status !== 'signedOut' || b.status !== 'signedOut' || a.reason === b.reason;
}

function endReasonFor(code: 'UNAUTHENTICATED' | 'USER_DISABLED' | 'MUST_RESET_PASSWORD'): SessionEndReason {
  return code === 'UNAUTHENTICATED' ? 'sessionEnded' : code;
}

export function createSession(options: SessionOptions): ClientSession {
  const store = serialStore(options.secureStore);
  const { authApi } = options;
  const now = options.now ?? Date.now;

  let state: SessionState = IDLE;
  const listeners = new Set<SessionListener>();

  let epoch = 0;
  let generation = 0;
  let endingCount = 0;
  let signingOut = false;

  let accessToken: string | null = null;
  let accessTokenExpiresAt = 0;
  let unsavedRefreshToken: string | null = null;

  let runningRefresh: Promise<RefreshOutcome> | null = null;
  let runningRestore: Promise<SessionState> | null = null;
  let runningSignOut: Promise<SignOutResult> | null = null;

  function setState(next: SessionState): void {
    if (isSameState(state, next)) return;
    state = next;
    for (const listener of [...listeners]) {
      try {
        listener(next);
      } catch (error) {
        console.error('Auth session listener failed', error);
      }
    }
  }

  function installAccessToken(tokens: SessionTokens): void {
    accessToken = tokens.accessToken;
    accessTokenExpiresAt = now() + tokens.expiresIn * 1000;
  }

  function freshAccessToken(): string | null {
    if (accessToken === null) return null;
    return accessTokenExpiresAt - now() > ACCESS_TOKEN_MIN_REMAINING_MS ? accessToken : null;
  }

  async function runRefresh(): Promise<RefreshOutcome> {
    if (endingCount > 0 || state.status === 'signedOut') return { kind: 'none' };

    const startEpoch = epoch;
    let refreshToken: string | null;
    if (unsavedRefreshToken !== null) {
      refreshToken = unsavedRefreshToken;
    } else {
      try {
        refreshToken = await store.get(REFRESH_TOKEN_KEY);
      } catch {
        return { kind: 'failed' };
      }
    }
    if (epoch !== startEpoch) return { kind: 'superseded' };
    if (refreshToken === null) return { kind: 'none' };

    let tokens: SessionTokens;
    try {
      tokens = await authApi.refreshSession(refreshToken);
    } catch (error) {
      if (epoch !== startEpoch) return { kind: 'superseded' };
      if (!(error instanceof ApiError) || !isTerminalSessionCode(error.code)) return { kind: 'failed' };
      if (!signingOut) {
        try {
          await endSession(endReasonFor(error.code));
        } catch {
          // The session is signed out whatever the store did with the token.
        }
      }
      return { kind: 'ended' };
    }

    if (epoch !== startEpoch) return { kind: 'superseded' };
    installAccessToken(tokens);
    let saved = true;
    try {
      await store.set(REFRESH_TOKEN_KEY, tokens.refreshToken);
    } catch {
      saved = false;
    }
    if (epoch !== startEpoch) return { kind: 'superseded' };
    unsavedRefreshToken = saved ? null : tokens.refreshToken;
    setState(SIGNED_IN);
    return { kind: 'refreshed', accessToken: tokens.accessToken };
  }

  function sharedRefresh(): Promise<RefreshOutcome> {
    runningRefresh ??= (async () => {
      try {
        return await runRefresh();
      } finally {
        runningRefresh = null;
      }
    })();
    return runningRefresh;
  }

  async function runRestore(): Promise<SessionState> {
    let outcome = await sharedRefresh();
    // A sign-in whose save failed overtakes the refresh without changing the state: try again rather than stay
    // restoring for good.
    while (outcome.kind === 'superseded' && state.status === 'restoring') outcome = await sharedRefresh();
    if (state.status === 'restoring') setState(outcome.kind === 'failed' ? UNREACHABLE : { status: 'signedOut', reason: null });
    return state;
  }

  function restore(): Promise<SessionState> {
    if (runningRestore) return runningRestore;
    if (state.status !== 'idle' && state.status !== 'unreachable') return Promise.resolve(state);
    setState(RESTORING);
    runningRestore = (async () => {
      try {
        return await runRestore();
      } finally {
        runningRestore = null;
      }
    })();
    return runningRestore;
  }

  async function accept(tokens: SessionTokens): Promise<void> {
    const acceptEpoch = ++epoch;
    await store.set(REFRESH_TOKEN_KEY, tokens.refreshToken);
    if (epoch !== acceptEpoch) return;
    generation += 1;
    installAccessToken(tokens);
    unsavedRefreshToken = null;
    setState(SIGNED_IN);
  }

  async function getAccessToken(): Promise<string | null> {
    const fresh = freshAccessToken();
    if (fresh !== null) return fresh;
    const outcome = await sharedRefresh();
    return outcome.kind === 'refreshed' ? outcome.accessToken : null;
  }

  async function refresh(): Promise<string | null> {
    const outcome = await sharedRefresh();
    return outcome.kind === 'refreshed' ? outcome.accessToken : null;
  }

  /** Rejects with the store's error when the stored refresh token could not be deleted (the state is set anyway). */
  async function endSession(reason: SessionEndReason): Promise<void> {
    endingCount += 1;
    epoch += 1;
    generation += 1;
    accessToken = null;
    accessTokenExpiresAt = 0;
    unsavedRefreshToken = null;
    try {
      await store.delete(REFRESH_TOKEN_KEY);
    } finally {
      endingCount -= 1;
      setState({ status: 'signedOut', reason });
    }
  }

  async function runSignOut(): Promise<SignOutResult> {
    signingOut = true;
    try {
      const token = await getAccessToken();
      if (token !== null) {
        try {
          await authApi.logout(token);
        } catch {
          // The server forgets the session on its own; what matters here is this device.
        }
      }
      await endSession('signedOut');
      return { ok: true };
    } catch (error) {
      console.error('Signing out failed', error);
      return { ok: false, error };
    } finally {
      signingOut = false;
    }
  }

  async function signOut(signOutOptions?: SignOutOptions): Promise<void> {
    runningSignOut ??= (async () => {
      try {
        return await runSignOut();
      } finally {
        runningSignOut = null;
      }
    })();
    const result = await runningSignOut;
    if (!result.ok) signOutOptions?.onFailure?.(result.error);
  }

  return {
    getState: () => state,
    getGeneration: () => generation,
    isEnding: () => endingCount > 0,
    subscribe(listener) {
      const entry: SessionListener = (next) => listener(next);
      listeners.add(entry);
      return () => {
        listeners.delete(entry);
      };
    },
    restore,
    accept,
    getAccessToken,
    refresh,
    endSession,
    signOut,
  };
}
