import { isRedirect } from '@tanstack/react-router';
import { describe, expect, it } from 'vitest';
import { UnreachableError } from '../../api/apiError';
import type { SessionState } from '../types';
import { requireSignedIn } from './applicationGuard';

const sessionIn = (state: SessionState) => ({ restore: async () => state });

async function thrownBy(state: SessionState): Promise<unknown> {
  try {
    await requireSignedIn(sessionIn(state), '/patients/7?tab=chart#notes');
  } catch (error) {
    return error;
  }
  return undefined;
}

describe('application route guard', () => {
  it('lets a signed-in session through', async () => {
    await expect(thrownBy({ status: 'signedIn' })).resolves.toBeUndefined();
  });

  it('shows the unreachable screen when the session cannot be checked', async () => {
    await expect(thrownBy({ status: 'unreachable' })).resolves.toBeInstanceOf(UnreachableError);
  });

  it.each([
    [{ status: 'signedOut', reason: null }, { redirect: '/patients/7?tab=chart#notes' }],
    [{ status: 'signedOut', reason: 'sessionEnded' }, { redirect: '/patients/7?tab=chart#notes', reason: 'sessionEnded' }],
    [{ status: 'signedOut', reason: 'signedOut' }, { redirect: '/patients/7?tab=chart#notes', reason: 'signedOut' }],
    [{ status: 'restoring' }, { redirect: '/patients/7?tab=chart#notes' }],
  ] as const)('sends %o to sign in with %o', async (state, search) => {
    const thrown = await thrownBy(state);
    expect(isRedirect(thrown)).toBe(true);
    expect((thrown as { options: unknown }).options).toMatchObject({ to: '/sign-in', search });
  });
});
