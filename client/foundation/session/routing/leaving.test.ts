// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { finishSignIn } from './finishSignIn';
import { addLeavingStep, leaveSession } from './leaving';
import { LAST_COMPANY_LOGIN_KEY } from './lastCompanyLogin';

function fillStorage() {
  localStorage.setItem('corvane.tabs.c1.u1', '{"tabs":[]}');
  localStorage.setItem('corvane.tabs.c1.u1.recentPatients', '[]');
  localStorage.setItem('corvane.tabs.c2.u9', '{}');
  localStorage.setItem(LAST_COMPANY_LOGIN_KEY, 'demo');
  localStorage.setItem('corvane.preferences', '{"theme":"dark"}');
  localStorage.setItem('corvane.columns.c1.u1', '[]');
}

function doubles() {
  const calls: string[] = [];
  const graphqlClient = { clearStore: vi.fn(async () => void calls.push('clearStore')) };
  const router = {
    clearCache: vi.fn(() => void calls.push('clearCache')),
    history: { push: vi.fn((path: string) => void calls.push(`push ${path}`)), replace: vi.fn((path: string) => void calls.push(`replace ${path}`)) },
  };
  return { calls, graphqlClient, router };
}

afterEach(() => localStorage.clear());

describe('leaving a session', () => {
  it('clears the store, runs the follow-up, then removes every saved-tabs key and keeps the rest', async () => {
    fillStorage();
    const { calls, graphqlClient, router } = doubles();
    const removeStep = addLeavingStep(() => void calls.push('palette closed'));
    await leaveSession({ graphqlClient, router, followUp: () => void calls.push('followUp') });
    removeStep();

    expect(calls).toEqual(['clearStore', 'followUp', 'clearCache', 'palette closed']);
    expect(Object.keys(localStorage).sort()).toEqual(['corvane.columns.c1.u1', LAST_COMPANY_LOGIN_KEY, 'corvane.preferences']);
  });

  it('still cleans up when the store clear, the follow-up and a step fail, and reports only the follow-up', async () => {
    fillStorage();
    const errors = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const { graphqlClient, router } = doubles();
    graphqlClient.clearStore.mockRejectedValueOnce(new Error('store'));
    const later = vi.fn();
    const removeBroken = addLeavingStep(() => {
      throw new Error('step');
    });
    const removeLater = addLeavingStep(later);

    await expect(
      leaveSession({ graphqlClient, router, followUp: () => Promise.reject(new Error('follow-up')) }),
    ).rejects.toThrow('follow-up');
    removeBroken();
    removeLater();

    expect(router.clearCache).toHaveBeenCalled();
    expect(later).toHaveBeenCalled();
    expect(Object.keys(localStorage).some((key) => key.startsWith('corvane.tabs.'))).toBe(false);
    errors.mockRestore();
  });
});

describe('finishSignIn', () => {
  it.each([
    ['password', '/patients/7?tab=chart', 'push /patients/7?tab=chart'],
    ['link', '/patients/7', 'replace /patients/7'],
    ['password', '//evil.example', 'push /'],
    ['link', undefined, 'replace /'],
  ] as const)('via %s to %s opens %s after leaving', async (via, redirect, opened) => {
    fillStorage();
    const { calls, graphqlClient, router } = doubles();
    await finishSignIn({ graphqlClient, router, redirect, via });
    expect(calls).toEqual(['clearStore', 'clearCache', opened]);
    expect(localStorage.getItem('corvane.tabs.c1.u1')).toBeNull();
  });

  it('logs a failure instead of rejecting', async () => {
    const errors = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const { graphqlClient, router } = doubles();
    router.history.replace.mockImplementation(() => {
      throw new Error('navigation');
    });
    await expect(finishSignIn({ graphqlClient, router, redirect: '/', via: 'link' })).resolves.toBeUndefined();
    expect(errors).toHaveBeenCalledWith('Opening the app after a login link failed', expect.any(Error));
    errors.mockRestore();
  });
});
