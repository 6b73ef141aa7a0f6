import { afterEach, beforeEach, describe, expect, it, vi, type MockInstance } from 'vitest';
import { ApiError, type ApiErrorCode } from '../api/apiError';
import type { SecureStore } from '../platform/types';
import { createSession, REFRESH_TOKEN_KEY, type SessionOptions } from './session';
import type { SessionState, SessionTokens } from './types';

interface Deferred<T> {
  readonly promise: Promise<T>;
  resolve(value: T): void;
  reject(error: unknown): void;
}

function deferred<T>(): Deferred<T> {
  let resolve!: (value: T) => void;
  let reject!: (error: unknown) => void;
  const promise = new Promise<T>((res, rej) => {
    resolve = res;
    reject = rej;
  });
  return { promise, resolve, reject };
}

/** Lets every pending promise chain run to its next real wait. */
const settle = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

const keychainError = { code: 'KEYCHAIN', detail: 'the keyring is locked' };

/** The web flavour's store in miniature, with switches to make an operation fail or wait. */
function memoryStore(refreshToken: string | null = null) {
  const entries = new Map<string, string>();
  if (refreshToken !== null) entries.set(REFRESH_TOKEN_KEY, refreshToken);
  const failing = { get: false, set: false, delete: false };
  let heldSet: Deferred<void> | null = null;
  const store: SecureStore = {
    async get(key) {
      if (failing.get) throw keychainError;
      return entries.get(key) ?? null;
    },
    async set(key, value) {
      const gate = heldSet;
      heldSet = null;
      if (gate) await gate.promise;
      if (failing.set) throw keychainError;
      entries.set(key, value);
    },
    async delete(key) {
      if (failing.delete) throw keychainError;
      entries.delete(key);
    },
  };
  return {
    store,
    failing,
    stored: () => entries.get(REFRESH_TOKEN_KEY) ?? null,
    /** The next `set` waits until the returned gate opens. */
    holdNextSet() {
      heldSet = deferred<void>();
      return heldSet;
    },
  };
}

/** Every `refreshSession` waits for the test to answer it. */
function fakeAuthApi() {
  const pending: { refreshToken: string; reply: Deferred<SessionTokens> }[] = [];
  const refreshSession = vi.fn((refreshToken: string) => {
    const reply = deferred<SessionTokens>();
    pending.push({ refreshToken, reply });
    return reply.promise;
  });
  const logout = vi.fn(async (_accessToken: string) => undefined);
  return {
    api: { refreshSession, logout },
    refreshSession,
    logout,
    /** The refresh token sent by the latest refresh call and the way to answer it. */
    lastRefresh() {
      const call = pending.at(-1);
      if (!call) throw new Error('no refresh was sent');
      return call;
    },
  };
}

const tokens = (name: string, expiresIn = 900): SessionTokens => ({
  accessToken: `access-${name}`,
  refreshToken: `refresh-${name}`,
  expiresIn,
});

function setup(options: { stored?: string | null } = {}) {
  const storage = memoryStore(options.stored ?? null);
  const auth = fakeAuthApi();
  let clock = 1_000_000;
  const sessionOptions: SessionOptions = { secureStore: storage.store, authApi: auth.api, now: () => clock };
  const session = createSession(sessionOptions);
  const states: SessionState[] = [];
  session.subscribe((state) => states.push(state));
  return {
    session,
    storage,
    auth,
    states,
    advance(ms: number) {
      clock += ms;
    },
  };
}

/** A session signed in with `tokens('a')`, listeners' record cleared. */
async function signedIn() {
  const context = setup();
  await context.session.accept(tokens('a'));
  context.states.length = 0;
  return context;
}

let consoleError: MockInstance<typeof console.error>;
beforeEach(() => {
  consoleError = vi.spyOn(console, 'error').mockImplementation(() => undefined);
});
afterEach(() => {
  consoleError.mockRestore();
});

describe('shared refresh', () => {
  it('sends one RefreshSession for every caller that asks while it runs', async () => {
    const { session, auth } = setup({ stored: 'refresh-stored' });
    const callers = Promise.all([session.restore(), session.refresh(), session.getAccessToken(), session.refresh()]);
    await settle();
    expect(auth.refreshSession).toHaveBeenCalledTimes(1);
    expect(auth.lastRefresh().refreshToken).toBe('refresh-stored');
    auth.lastRefresh().reply.resolve(tokens('b'));
    const [state, ...accessTokens] = await callers;
    expect(state).toEqual({ status: 'signedIn' });
    expect(accessTokens).toEqual(['access-b', 'access-b', 'access-b']);
  });

  it('starts a new refresh once the previous one has finished', async () => {
    const { session, auth, storage } = await signedIn();
    const first = session.refresh();
    await settle();
    auth.lastRefresh().reply.resolve(tokens('b'));
    expect(await first).toBe('access-b');
    const second = session.refresh();
    await settle();
    expect(auth.refreshSession).toHaveBeenCalledTimes(2);
    expect(auth.lastRefresh().refreshToken).toBe('refresh-b');
    auth.lastRefresh().reply.resolve(tokens('c'));
    expect(await second).toBe('access-c');
    expect(storage.stored()).toBe('refresh-c');
  });

  it('does nothing once signed out', async () => {
    const { session, auth } = await signedIn();
    await session.endSession('signedOut');
    expect(await session.refresh()).toBeNull();
    expect(await session.getAccessToken()).toBeNull();
    expect(auth.refreshSession).not.toHaveBeenCalled();
  });

  it.each<{ name: string; error: unknown; state: SessionState; kept: boolean }>([
    { name: 'a network failure', error: new ApiError('NETWORK'), state: { status: 'signedIn' }, kept: true },
    { name: 'a server failure', error: new ApiError('INTERNAL'), state: { status: 'signedIn' }, kept: true },
    { name: 'a non-ApiError throw', error: new TypeError('Failed to fetch'), state: { status: 'signedIn' }, kept: true },
    {
      name: 'UNAUTHENTICATED',
      error: new ApiError('UNAUTHENTICATED'),
      state: { status: 'signedOut', reason: 'sessionEnded' },
      kept: false,
    },
    {
      name: 'USER_DISABLED',
      error: new ApiError('USER_DISABLED'),
      state: { status: 'signedOut', reason: 'USER_DISABLED' },
      kept: false,
    },
    {
      name: 'MUST_RESET_PASSWORD',
      error: new ApiError('MUST_RESET_PASSWORD', { code: 'MUST_RESET_PASSWORD', resetToken: 'reset-1' }),
      state: { status: 'signedOut', reason: 'MUST_RESET_PASSWORD' },
      kept: false,
    },
  ])('after $name the session is $state.status', async ({ error, state, kept }) => {
    const { session, auth, storage } = await signedIn();
    const generation = session.getGeneration();
    const refreshed = session.refresh();
    await settle();
    auth.lastRefresh().reply.reject(error);
    expect(await refreshed).toBeNull();
    expect(session.getState()).toEqual(state);
    expect(storage.stored()).toBe(kept ? 'refresh-a' : null);
    expect(session.getGeneration()).toBe(kept ? generation : generation + 1);
    expect(await session.getAccessToken()).toBe(kept ? 'access-a' : null);
  });

  it('ends the refused session even when the stored token cannot be deleted', async () => {
    const { session, auth, storage } = await signedIn();
    storage.failing.delete = true;
    const refreshed = session.refresh();
    await settle();
    auth.lastRefresh().reply.reject(new ApiError('UNAUTHENTICATED'));
    expect(await refreshed).toBeNull();
    expect(session.getState()).toEqual({ status: 'signedOut', reason: 'sessionEnded' });
    expect(session.isEnding()).toBe(false);
  });

  it('reports failed without sending anything when the store cannot be read', async () => {
    const { session, auth, storage } = setup({ stored: 'refresh-stored' });
    storage.failing.get = true;
    expect(await session.refresh()).toBeNull();
    expect(auth.refreshSession).not.toHaveBeenCalled();
    expect(session.getState()).toEqual({ status: 'idle' });
  });
});

describe('superseded refreshes', () => {
  it('discards tokens that arrive after the session was ended', async () => {
    const { session, auth, storage } = await signedIn();
    const refreshed = session.refresh();
    await settle();
    await session.endSession('USER_DISABLED');
    auth.lastRefresh().reply.resolve(tokens('late'));
    expect(await refreshed).toBeNull();
    expect(session.getState()).toEqual({ status: 'signedOut', reason: 'USER_DISABLED' });
    expect(storage.stored()).toBeNull();
    expect(await session.getAccessToken()).toBeNull();
  });

  it('discards tokens that arrive after a new sign-in', async () => {
    const { session, auth, storage } = await signedIn();
    const refreshed = session.refresh();
    await settle();
    await session.accept(tokens('new'));
    auth.lastRefresh().reply.resolve(tokens('late'));
    expect(await refreshed).toBeNull();
    expect(storage.stored()).toBe('refresh-new');
    expect(await session.getAccessToken()).toBe('access-new');
  });

  it('does not end a new sign-in when the old refresh is refused', async () => {
    const { session, auth, storage } = await signedIn();
    const refreshed = session.refresh();
    await settle();
    await session.accept(tokens('new'));
    auth.lastRefresh().reply.reject(new ApiError('UNAUTHENTICATED'));
    expect(await refreshed).toBeNull();
    expect(session.getState()).toEqual({ status: 'signedIn' });
    expect(storage.stored()).toBe('refresh-new');
  });

  it('keeps a late refresh save from outliving the sign-out that overtook it', async () => {
    const { session, auth, storage } = await signedIn();
    const gate = storage.holdNextSet();
    const refreshed = session.refresh();
    await settle();
    auth.lastRefresh().reply.resolve(tokens('b'));
    await settle();
    const ended = session.endSession('signedOut');
    gate.resolve();
    await ended;
    expect(await refreshed).toBeNull();
    expect(storage.stored()).toBeNull();
    expect(session.getState()).toEqual({ status: 'signedOut', reason: 'signedOut' });
  });

  it('keeps a late refresh save from overwriting a newer sign-in', async () => {
    const { session, auth, storage } = await signedIn();
    const gate = storage.holdNextSet();
    const refreshed = session.refresh();
    await settle();
    auth.lastRefresh().reply.resolve(tokens('b'));
    await settle();
    const accepted = session.accept(tokens('new'));
    gate.resolve();
    await accepted;
    expect(await refreshed).toBeNull();
    expect(storage.stored()).toBe('refresh-new');
    expect(await session.getAccessToken()).toBe('access-new');
  });
});

describe('accept', () => {
  it('installs the tokens, saves the refresh token and moves to a new generation', async () => {
    const { session, storage, states } = setup();
    const generation = session.getGeneration();
    await session.accept(tokens('a'));
    expect(session.getState()).toEqual({ status: 'signedIn' });
    expect(session.getGeneration()).toBe(generation + 1);
    expect(storage.stored()).toBe('refresh-a');
    expect(await session.getAccessToken()).toBe('access-a');
    expect(states).toEqual([{ status: 'signedIn' }]);
  });

  it('rejects and changes nothing when the refresh token cannot be saved', async () => {
    const { session, storage, states, auth } = await signedIn();
    const generation = session.getGeneration();
    storage.failing.set = true;
    await expect(session.accept(tokens('b'))).rejects.toBe(keychainError);
    expect(session.getState()).toEqual({ status: 'signedIn' });
    expect(session.getGeneration()).toBe(generation);
    expect(storage.stored()).toBe('refresh-a');
    expect(await session.getAccessToken()).toBe('access-a');
    expect(states).toEqual([]);
    expect(auth.refreshSession).not.toHaveBeenCalled();
  });

  it('installs nothing when the session is ended while the save runs', async () => {
    const { session, storage } = setup();
    const gate = storage.holdNextSet();
    const accepted = session.accept(tokens('a'));
    const ended = session.endSession('signedOut');
    gate.resolve();
    await Promise.all([accepted, ended]);
    expect(session.getState()).toEqual({ status: 'signedOut', reason: 'signedOut' });
    expect(storage.stored()).toBeNull();
    expect(await session.getAccessToken()).toBeNull();
  });

  it('leaves a signed-out session signed out when the save fails', async () => {
    const { session, storage, states } = setup();
    await session.endSession('signedOut');
    states.length = 0;
    storage.failing.set = true;
    await expect(session.accept(tokens('a'))).rejects.toBe(keychainError);
    expect(session.getState()).toEqual({ status: 'signedOut', reason: 'signedOut' });
    expect(await session.getAccessToken()).toBeNull();
    expect(states).toEqual([]);
  });
});

describe('access token freshness', () => {
  it.each([
    { elapsed: 0, refreshes: false },
    { elapsed: 59_999, refreshes: false },
    { elapsed: 60_000, refreshes: true },
    { elapsed: 200_000, refreshes: true },
  ])('$elapsed ms into a 120 s token: refreshes = $refreshes', async ({ elapsed, refreshes }) => {
    const { session, auth, advance } = setup();
    await session.accept(tokens('a', 120));
    advance(elapsed);
    const token = session.getAccessToken();
    await settle();
    if (refreshes) auth.lastRefresh().reply.resolve(tokens('b', 120));
    expect(await token).toBe(refreshes ? 'access-b' : 'access-a');
    expect(auth.refreshSession).toHaveBeenCalledTimes(refreshes ? 1 : 0);
  });
});

describe('unsaved refresh token', () => {
  it('is used by the next refresh, and forgotten once a save succeeds', async () => {
    const { session, auth, storage } = await signedIn();
    storage.failing.set = true;
    const first = session.refresh();
    await settle();
    auth.lastRefresh().reply.resolve(tokens('b'));
    expect(await first).toBe('access-b');
    expect(session.getState()).toEqual({ status: 'signedIn' });
    expect(storage.stored()).toBe('refresh-a');

    storage.failing.set = false;
    storage.failing.get = true;
    const second = session.refresh();
    await settle();
    expect(auth.lastRefresh().refreshToken).toBe('refresh-b');
    auth.lastRefresh().reply.resolve(tokens('c'));
    expect(await second).toBe('access-c');
    expect(storage.stored()).toBe('refresh-c');

    storage.failing.get = false;
    const third = session.refresh();
    await settle();
    expect(auth.lastRefresh().refreshToken).toBe('refresh-c');
    auth.lastRefresh().reply.resolve(tokens('d'));
    await third;
  });
});

describe('listeners', () => {
  it('hear only real changes of status, or of the reason while signed out', async () => {
    const { session, states } = setup();
    await session.accept(tokens('a'));
    await session.accept(tokens('b'));
    await session.endSession('sessionEnded');
    await session.endSession('sessionEnded');
    await session.endSession('signedOut');
    await session.restore();
    expect(states).toEqual([
      { status: 'signedIn' },
      { status: 'signedOut', reason: 'sessionEnded' },
      { status: 'signedOut', reason: 'signedOut' },
    ]);
  });

  it('keep being called when one of them throws, and stop after unsubscribing', async () => {
    const { session } = setup();
    const heard: string[] = [];
    session.subscribe(() => {
      throw new Error('broken screen');
    });
    const unsubscribe = session.subscribe((state) => heard.push(state.status));
    await session.accept(tokens('a'));
    expect(heard).toEqual(['signedIn']);
    expect(consoleError).toHaveBeenCalledWith('Auth session listener failed', expect.any(Error));
    unsubscribe();
    await session.endSession('signedOut');
    expect(heard).toEqual(['signedIn']);
  });
});

describe('restore', () => {
  it.each<{ name: string; stored: string | null; failRead?: boolean; answer?: SessionTokens | ApiError; state: SessionState }>([
    { name: 'no stored token', stored: null, state: { status: 'signedOut', reason: null } },
    { name: 'an unreadable store', stored: 'refresh-s', failRead: true, state: { status: 'unreachable' } },
    { name: 'no network', stored: 'refresh-s', answer: new ApiError('NETWORK'), state: { status: 'unreachable' } },
    { name: 'a valid token', stored: 'refresh-s', answer: tokens('b'), state: { status: 'signedIn' } },
    {
      name: 'a refused token',
      stored: 'refresh-s',
      answer: new ApiError('UNAUTHENTICATED'),
      state: { status: 'signedOut', reason: 'sessionEnded' },
    },
  ])('with $name ends $state.status', async ({ stored, failRead, answer, state }) => {
    const { session, auth, storage, states } = setup({ stored });
    storage.failing.get = failRead ?? false;
    const restored = session.restore();
    expect(session.getState()).toEqual({ status: 'restoring' });
    await settle();
    if (answer instanceof ApiError) auth.lastRefresh().reply.reject(answer);
    else if (answer) auth.lastRefresh().reply.resolve(answer);
    expect(await restored).toEqual(state);
    expect(states).toEqual([{ status: 'restoring' }, state]);
  });

  it('keeps the stored token when offline and signs in on the next try', async () => {
    const { session, auth, storage } = setup({ stored: 'refresh-s' });
    const first = session.restore();
    await settle();
    auth.lastRefresh().reply.reject(new ApiError('NETWORK'));
    expect(await first).toEqual({ status: 'unreachable' });
    expect(storage.stored()).toBe('refresh-s');
    const second = session.restore();
    await settle();
    expect(auth.lastRefresh().refreshToken).toBe('refresh-s');
    auth.lastRefresh().reply.resolve(tokens('b'));
    expect(await second).toEqual({ status: 'signedIn' });
  });

  it('shares a restore that is already running', async () => {
    const { session, auth } = setup({ stored: 'refresh-s' });
    const first = session.restore();
    const second = session.restore();
    expect(second).toBe(first);
    await settle();
    auth.lastRefresh().reply.resolve(tokens('b'));
    await first;
    expect(auth.refreshSession).toHaveBeenCalledTimes(1);
  });

  it('answers at once with the state when already signed in or out', async () => {
    const { session, auth } = await signedIn();
    expect(await session.restore()).toEqual({ status: 'signedIn' });
    await session.endSession('signedOut');
    expect(await session.restore()).toEqual({ status: 'signedOut', reason: 'signedOut' });
    expect(auth.refreshSession).not.toHaveBeenCalled();
  });

  it('does not stay restoring when a sign-in that failed to save overtakes it', async () => {
    const { session, auth, storage } = setup({ stored: 'refresh-s' });
    const restored = session.restore();
    await settle();
    storage.failing.set = true;
    await expect(session.accept(tokens('b'))).rejects.toBe(keychainError);
    storage.failing.set = false;
    auth.lastRefresh().reply.resolve(tokens('late'));
    await settle();
    expect(auth.refreshSession).toHaveBeenCalledTimes(2);
    auth.lastRefresh().reply.resolve(tokens('c'));
    expect(await restored).toEqual({ status: 'signedIn' });
    expect(await session.getAccessToken()).toBe('access-c');
  });
});

describe('endSession', () => {
  it('forgets every token, deletes the stored one and is ending while the delete runs', async () => {
    const { session, storage } = await signedIn();
    const ended = session.endSession('MUST_RESET_PASSWORD');
    expect(session.isEnding()).toBe(true);
    await ended;
    expect(session.isEnding()).toBe(false);
    expect(storage.stored()).toBeNull();
    expect(session.getState()).toEqual({ status: 'signedOut', reason: 'MUST_RESET_PASSWORD' });
    expect(await session.getAccessToken()).toBeNull();
  });

  it('signs out and then rejects when the stored token cannot be deleted', async () => {
    const { session, storage } = await signedIn();
    storage.failing.delete = true;
    await expect(session.endSession('signedOut')).rejects.toBe(keychainError);
    expect(session.getState()).toEqual({ status: 'signedOut', reason: 'signedOut' });
    expect(session.isEnding()).toBe(false);
    expect(await session.getAccessToken()).toBeNull();
  });

  it('moves to a new generation on every end and every accept, not on a refresh', async () => {
    const { session, auth } = setup();
    const seen = [session.getGeneration()];
    await session.accept(tokens('a'));
    seen.push(session.getGeneration());
    const refreshed = session.refresh();
    await settle();
    auth.lastRefresh().reply.resolve(tokens('b'));
    await refreshed;
    seen.push(session.getGeneration());
    await session.endSession('signedOut');
    seen.push(session.getGeneration());
    const g = seen[0] ?? 0;
    expect(seen).toEqual([g, g + 1, g + 1, g + 2]);
  });
});

describe('signOut', () => {
  it('tells the server with the current access token and ends with "signedOut"', async () => {
    const { session, auth, storage } = await signedIn();
    await session.signOut();
    expect(auth.logout).toHaveBeenCalledExactlyOnceWith('access-a');
    expect(session.getState()).toEqual({ status: 'signedOut', reason: 'signedOut' });
    expect(storage.stored()).toBeNull();
  });

  it.each<{ name: string; code: ApiErrorCode }>([
    { name: 'a network failure', code: 'NETWORK' },
    { name: 'a refused token', code: 'UNAUTHENTICATED' },
  ])('still signs out on this device when Logout fails with $name', async ({ code }) => {
    const { session, auth, storage } = await signedIn();
    const onFailure = vi.fn();
    auth.logout.mockRejectedValueOnce(new ApiError(code));
    await session.signOut({ onFailure });
    expect(session.getState()).toEqual({ status: 'signedOut', reason: 'signedOut' });
    expect(storage.stored()).toBeNull();
    expect(onFailure).not.toHaveBeenCalled();
  });

  it('refreshes an expiring access token before telling the server', async () => {
    const { session, auth, advance } = await signedIn();
    advance(900_000);
    const signedOut = session.signOut();
    await settle();
    auth.lastRefresh().reply.resolve(tokens('b'));
    await signedOut;
    expect(auth.logout).toHaveBeenCalledExactlyOnceWith('access-b');
  });

  it('ends with "signedOut", not "sessionEnded", when its refresh is refused', async () => {
    const { session, auth, advance, states } = await signedIn();
    advance(900_000);
    const signedOut = session.signOut();
    await settle();
    auth.lastRefresh().reply.reject(new ApiError('UNAUTHENTICATED'));
    await signedOut;
    expect(auth.logout).not.toHaveBeenCalled();
    expect(states).toEqual([{ status: 'signedOut', reason: 'signedOut' }]);
  });

  it('wins over a refresh that is running', async () => {
    const { session, auth, storage } = await signedIn();
    const refreshed = session.refresh();
    await settle();
    await session.signOut();
    auth.lastRefresh().reply.resolve(tokens('late'));
    expect(await refreshed).toBeNull();
    expect(session.getState()).toEqual({ status: 'signedOut', reason: 'signedOut' });
    expect(storage.stored()).toBeNull();
  });

  it('is shared while it runs', async () => {
    const { session, auth } = await signedIn();
    const logout = deferred<undefined>();
    auth.logout.mockReturnValueOnce(logout.promise);
    const first = session.signOut();
    const second = session.signOut();
    await settle();
    logout.resolve(undefined);
    await Promise.all([first, second]);
    expect(auth.logout).toHaveBeenCalledTimes(1);
  });

  it('logs and reports to every caller when it cannot finish on this device', async () => {
    const { session, storage } = await signedIn();
    storage.failing.delete = true;
    const firstFailure = vi.fn();
    const secondFailure = vi.fn();
    await Promise.all([session.signOut({ onFailure: firstFailure }), session.signOut({ onFailure: secondFailure })]);
    expect(firstFailure).toHaveBeenCalledExactlyOnceWith(keychainError);
    expect(secondFailure).toHaveBeenCalledExactlyOnceWith(keychainError);
    expect(consoleError).toHaveBeenCalledTimes(1);
    expect(consoleError).toHaveBeenCalledWith('Signing out failed', keychainError);
    expect(session.getState()).toEqual({ status: 'signedOut', reason: 'signedOut' });
  });
});

