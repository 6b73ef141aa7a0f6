import { screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { ApiError } from '../../api/apiError';
import type { StartServices } from '../../app/startServices';
import type { AuthApi } from '../authApi';
import { renderLinkScreen } from '../links/linkTestRouter';
import type { SessionState, SessionTokens } from '../types';
import { LinkSignInScreen } from './LinkSignInScreen';

const TOKENS: SessionTokens = { accessToken: 'access-2', refreshToken: 'refresh-2', expiresIn: 900 };

interface Setup {
  readonly signInWithLink?: AuthApi['signInWithLink'];
  readonly state?: SessionState;
  readonly signOutFails?: boolean;
  readonly acceptFails?: boolean;
}

function renderLink(address: string, { signInWithLink = async () => TOKENS, state = { status: 'signedOut', reason: null }, signOutFails = false, acceptFails = false }: Setup = {}) {
  const steps: string[] = [];
  const authApi = {
    signInWithLink: vi.fn(async (token: string) => {
      steps.push('signInWithLink');
      return signInWithLink(token);
    }),
    resetPassword: vi.fn(async () => undefined),
  };
  const session = {
    restore: vi.fn(async () => {
      steps.push('restore');
      return state;
    }),
    signOut: vi.fn(async (options?: { onFailure?: (error: unknown) => void }) => {
      steps.push('signOut');
      if (signOutFails) options?.onFailure?.(new ApiError('NETWORK'));
    }),
    accept: vi.fn(async () => {
      steps.push('accept');
      if (acceptFails) throw new Error('store refused the token');
    }),
  };
  const signedIn = { clearStore: vi.fn(async () => void steps.push('clearStore')) };
  const services = { authApi, session, signedIn } as unknown as Partial<StartServices>;
  const view = renderLinkScreen(address, { '/auth/link': LinkSignInScreen }, services);
  return { ...view, authApi, session, steps };
}

describe('sign-in link screen', () => {
  afterEach(() => localStorage.clear());

  it('signs in once with the token, clears what the last session left and opens the app in place of the link', async () => {
    let answer!: (tokens: SessionTokens) => void;
    const pending = new Promise<SessionTokens>((resolve) => (answer = resolve));
    const { history, authApi, session, steps } = renderLink('/auth/link?token=link-1', { signInWithLink: () => pending });
    expect(await screen.findByRole('heading', { name: 'Signing you in…' })).toBeTruthy();
    await waitFor(() => expect(history.location.href).toBe('/auth/link'));
    answer(TOKENS);
    await waitFor(() => expect(history.location.pathname).toBe('/'));
    expect(history.length).toBe(1);
    expect(authApi.signInWithLink).toHaveBeenCalledTimes(1);
    expect(authApi.signInWithLink).toHaveBeenCalledWith('link-1');
    expect(session.accept).toHaveBeenCalledWith(TOKENS);
    expect(steps).toEqual(['signInWithLink', 'restore', 'accept', 'clearStore']);
  });

  it.each([
    ['signed in', { status: 'signedIn' }, ['signInWithLink', 'restore', 'signOut', 'accept', 'clearStore']],
    ['unreachable', { status: 'unreachable' }, ['signInWithLink', 'restore', 'signOut', 'accept', 'clearStore']],
    ['signed out', { status: 'signedOut', reason: 'signedOut' }, ['signInWithLink', 'restore', 'accept', 'clearStore']],
  ] as const)('ends the session of a device that was %s before taking over', async (_, state, expected) => {
    const { history, steps } = renderLink('/auth/link?token=link-1', { state });
    await waitFor(() => expect(history.location.pathname).toBe('/'));
    expect(steps).toEqual(expected);
  });

  it('only logs a failed sign-out of a session that could not be checked, and still takes over', async () => {
    const log = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const { history, session } = renderLink('/auth/link?token=link-1', { state: { status: 'unreachable' }, signOutFails: true });
    await waitFor(() => expect(history.location.pathname).toBe('/'));
    expect(session.accept).toHaveBeenCalled();
    expect(log).toHaveBeenCalledWith('Ending the unchecked session before a login link failed', expect.any(ApiError));
  });

  it('shows the UNKNOWN message when the new session cannot be installed', async () => {
    const log = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const { history } = renderLink('/auth/link?token=link-1', { acceptFails: true });
    expect((await screen.findByRole('alert')).textContent).toContain('This didn’t go through.');
    expect(history.location.pathname).toBe('/auth/link');
    expect(log).toHaveBeenCalledWith('Taking over the session with a login link failed', expect.any(Error));
  });

  it.each([
    ['a spent or expired link', new ApiError('NOT_FOUND'), 'This sign-in link has expired or was already used. Ask the clinic owner for a new one.'],
    ['a disabled account', new ApiError('USER_DISABLED'), 'Your account is disabled. Ask your clinic administrator to enable it.'],
    ['a password change owed without a token', new ApiError('MUST_RESET_PASSWORD'), 'You need to set a new password before you can sign in.'],
  ])('shows %s without touching the session', async (_, error, message) => {
    const { session } = renderLink('/auth/link?token=link-1', { signInWithLink: () => Promise.reject(error) });
    expect((await screen.findByRole('alert')).textContent).toContain(message);
    expect(screen.getByRole('button', { name: 'Go to sign-in' })).toBeTruthy();
    expect(session.restore).not.toHaveBeenCalled();
    expect(session.accept).not.toHaveBeenCalled();
  });

  it('asks for a new password with the reset token of a password change owed, then opens sign-in', async () => {
    const refusal = new ApiError('MUST_RESET_PASSWORD', { resetToken: 'reset-9' });
    const { history, authApi } = renderLink('/auth/link?token=link-1', { signInWithLink: () => Promise.reject(refusal) });
    const user = userEvent.setup();
    expect(await screen.findByRole('heading', { name: 'Set a new password' })).toBeTruthy();
    await user.type(screen.getByLabelText('New password'), 'N3w#password');
    await user.type(screen.getByLabelText('Repeat the new password'), 'N3w#password');
    await user.click(screen.getByRole('button', { name: 'Set the new password' }));
    await waitFor(() => expect(history.location.search).toBe('?notice=passwordChanged'));
    expect(authApi.resetPassword).toHaveBeenCalledWith('reset-9', 'N3w#password');
  });

  it('reads a missing token as an expired link', async () => {
    const { authApi } = renderLink('/auth/link');
    expect((await screen.findByRole('alert')).textContent).toContain('This sign-in link has expired');
    expect(authApi.signInWithLink).not.toHaveBeenCalled();
  });
});
