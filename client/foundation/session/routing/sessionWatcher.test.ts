// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { SessionListener, SessionState } from '../types';
import { watchSession } from './sessionWatcher';

function setup(pathname = '/patients/7', search = '?tab=chart') {
  let state: SessionState = { status: 'signedIn' };
  const listeners = new Set<SessionListener>();
  const session = {
    getState: () => state,
    subscribe: (listener: SessionListener) => {
      listeners.add(listener);
      return () => void listeners.delete(listener);
    },
  };
  const emit = (next: SessionState) => {
    state = next;
    for (const listener of listeners) listener(next);
  };
  const router = {
    state: { location: { pathname, href: pathname + search } },
    navigate: vi.fn(async () => undefined),
    clearCache: vi.fn(),
  };
  const graphqlClient = { clearStore: vi.fn(async () => undefined) };
  const stop = watchSession({ session, graphqlClient, router });
  const settle = () => new Promise((resolve) => setTimeout(resolve, 0));
  return { emit, router, graphqlClient, stop, settle, listeners };
}

afterEach(() => localStorage.clear());

describe('session watcher', () => {
  it.each([
    ['sessionEnded', { reason: 'sessionEnded', redirect: '/patients/7?tab=chart' }],
    ['USER_DISABLED', { reason: 'USER_DISABLED', redirect: '/patients/7?tab=chart' }],
    ['MUST_RESET_PASSWORD', { reason: 'MUST_RESET_PASSWORD', redirect: '/patients/7?tab=chart' }],
    ['signedOut', { reason: 'signedOut' }],
  ] as const)('%s: leaves the session and replaces the address with sign-in', async (reason, search) => {
    const { emit, router, graphqlClient, settle } = setup();
    localStorage.setItem('corvane.tabs.c1.u1', '{}');
    emit({ status: 'signedOut', reason });
    await settle();
    expect(graphqlClient.clearStore).toHaveBeenCalledTimes(1);
    expect(router.navigate).toHaveBeenCalledWith({ to: '/sign-in', search, replace: true });
    expect(localStorage.getItem('corvane.tabs.c1.u1')).toBeNull();
  });

  it.each(['/sign-in', '/auth/reset', '/auth/link'])('stays on %s', async (pathname) => {
    const { emit, router, graphqlClient, settle } = setup(pathname, '');
    emit({ status: 'signedOut', reason: 'sessionEnded' });
    await settle();
    expect(graphqlClient.clearStore).toHaveBeenCalled();
    expect(router.navigate).not.toHaveBeenCalled();
  });

  it('acts once per end, re-arms on sign-in, and ignores an end without a reason', async () => {
    const { emit, router, settle } = setup();
    emit({ status: 'signedOut', reason: null });
    await settle();
    expect(router.navigate).not.toHaveBeenCalled();

    emit({ status: 'signedIn' });
    emit({ status: 'signedOut', reason: 'sessionEnded' });
    emit({ status: 'signedOut', reason: 'USER_DISABLED' });
    await settle();
    expect(router.navigate).toHaveBeenCalledTimes(1);

    emit({ status: 'signedIn' });
    emit({ status: 'signedOut', reason: 'signedOut' });
    await settle();
    expect(router.navigate).toHaveBeenCalledTimes(2);
  });

  it('does not navigate when a new sign-in overtook the end before the leave step ran', async () => {
    const { emit, router, graphqlClient, settle } = setup();
    let releaseClear!: () => void;
    graphqlClient.clearStore.mockImplementationOnce(() => new Promise<undefined>((resolve) => (releaseClear = () => resolve(undefined))));
    emit({ status: 'signedOut', reason: 'sessionEnded' });
    emit({ status: 'signedIn' });
    releaseClear();
    await settle();
    expect(router.navigate).not.toHaveBeenCalled();
  });

  it('logs a failed navigation and stops listening when stopped', async () => {
    const errors = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const { emit, router, settle, stop, listeners } = setup();
    router.navigate.mockRejectedValueOnce(new Error('navigation'));
    emit({ status: 'signedOut', reason: 'sessionEnded' });
    await settle();
    expect(errors).toHaveBeenCalledWith('Leaving the ended session failed', expect.any(Error));
    stop();
    expect(listeners.size).toBe(0);
    errors.mockRestore();
  });
});
