import { createMemoryHistory, createRootRoute, createRoute, createRouter, RouterProvider, useLocation } from '@tanstack/react-router';
import { act, render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { ApiError } from '../../api/apiError';
import { StartServicesProvider } from '../../app/ServicesProvider';
import type { StartServices } from '../../app/startServices';
import { I18nProvider } from '../../i18n/I18nProvider';
import type { Language } from '../../i18n/languages';
import type { AuthApi } from '../authApi';
import { LAST_COMPANY_LOGIN_KEY } from '../routing/lastCompanyLogin';
import { SIGN_IN_READY_MARK } from '../signin/useSignInReadyMark';
import type { SessionTokens } from '../types';
import { SignInScreen } from './SignInScreen';

const TOKENS: SessionTokens = { accessToken: 'a1', refreshToken: 'r1', expiresIn: 900 };

function Landing() {
  const location = useLocation();
  return <p data-testid="landed">{location.href}</p>;
}

function setUp(address = '/sign-in', authApi: Partial<AuthApi> = {}, locale: Language = 'en') {
  const api = { signIn: vi.fn(), confirmTwoFactorToken: vi.fn(), resendVerification: vi.fn(), resetPassword: vi.fn(), ...authApi };
  const session = { accept: vi.fn(async () => undefined) };
  const signedIn = { clearStore: vi.fn(async () => undefined) };
  const services = { authApi: api, session, signedIn } as unknown as StartServices;

  const root = createRootRoute();
  const signIn = createRoute({
    getParentRoute: () => root,
    path: '/sign-in',
    validateSearch: (search: Record<string, unknown>) => search as { redirect?: string; reason?: 'signedOut'; notice?: 'passwordChanged' },
    component: function Screen() {
      return <SignInScreen {...signIn.useSearch()} />;
    },
  });
  const elsewhere = createRoute({ getParentRoute: () => root, path: '$', component: Landing });
  const router = createRouter({ routeTree: root.addChildren([signIn, elsewhere]), history: createMemoryHistory({ initialEntries: [address] }) });

  render(
    <StartServicesProvider services={services}>
      <I18nProvider locale={locale}>
        <RouterProvider router={router} />
      </I18nProvider>
    </StartServicesProvider>,
  );
  return { api, session, signedIn, user: userEvent.setup() };
}

const field = (name: string) => screen.findByLabelText(name);

async function fillCredentials(user: ReturnType<typeof userEvent.setup>, password = 'Demo#2026') {
  await user.type(await field('Clinic login'), ' demo ');
  await user.type(await field('Username or email'), 'owner');
  await user.type(await field('Password'), password);
}

describe('sign-in screen', () => {
  afterEach(() => localStorage.clear());

  it('signs in with trimmed entries and the untrimmed password, keeps the clinic login and opens the checked redirect', async () => {
    const { api, session, signedIn, user } = setUp('/sign-in?redirect=%2Fpatients%3Fq%3D1', {
      signIn: vi.fn(async () => ({ kind: 'signedIn' as const, tokens: TOKENS })),
    });
    await fillCredentials(user, ' Demo#2026 ');
    await user.click(screen.getByRole('button', { name: 'Sign in' }));

    expect(await screen.findByTestId('landed')).toHaveProperty('textContent', '/patients?q=1');
    expect(api.signIn).toHaveBeenCalledWith({ companyLogin: 'demo', identifier: 'owner', password: ' Demo#2026 ' });
    expect(session.accept).toHaveBeenCalledWith(TOKENS);
    expect(signedIn.clearStore).toHaveBeenCalled();
    expect(localStorage.getItem(LAST_COMPANY_LOGIN_KEY)).toBe('demo');
  });

  it('does not leave for another site named in the redirect', async () => {
    const { user } = setUp('/sign-in?redirect=%2F%2Fevil.example', {
      signIn: vi.fn(async () => ({ kind: 'signedIn' as const, tokens: TOKENS })),
    });
    await fillCredentials(user);
    await user.click(screen.getByRole('button', { name: 'Sign in' }));
    expect(await screen.findByTestId('landed')).toHaveProperty('textContent', '/');
  });

  it('prefills the last clinic login and focuses the first empty field', async () => {
    localStorage.setItem(LAST_COMPANY_LOGIN_KEY, 'demo');
    setUp();
    expect(await field('Clinic login')).toHaveProperty('value', 'demo');
    await waitFor(() => expect(document.activeElement).toBe(screen.getByLabelText('Username or email')));
  });

  it('marks once on the performance timeline when the first field has the focus', async () => {
    performance.clearMarks(SIGN_IN_READY_MARK);
    const { user } = setUp();
    await waitFor(() => expect(performance.getEntriesByName(SIGN_IN_READY_MARK, 'mark')).toHaveLength(1));
    expect(document.activeElement).toBe(screen.getByLabelText('Clinic login'));
    await user.click(screen.getByRole('button', { name: 'Sign in' }));
    expect(await screen.findByText('Enter your clinic login.')).toBeDefined();
    expect(performance.getEntriesByName(SIGN_IN_READY_MARK, 'mark')).toHaveLength(1);
    performance.clearMarks(SIGN_IN_READY_MARK);
  });

  it('shows the required messages only after a submit, focuses the first empty field and sends nothing', async () => {
    const { api, user } = setUp();
    await field('Clinic login');
    expect(screen.queryByText('Enter your clinic login.')).toBeNull();

    await user.type(screen.getByLabelText('Username or email'), 'owner');
    await user.click(screen.getByRole('button', { name: 'Sign in' }));
    expect(screen.getByText('Enter your clinic login.')).toBeTruthy();
    expect(screen.getByText('Enter your password.')).toBeTruthy();
    expect(screen.queryByText('Enter your username or email.')).toBeNull();
    expect(document.activeElement).toBe(screen.getByLabelText('Clinic login'));
    expect(api.signIn).not.toHaveBeenCalled();
  });

  it('sends once however often it is submitted while a sign-in runs, and says so on the button', async () => {
    let answer: (value: never) => void = () => undefined;
    const { api, user } = setUp('/sign-in', { signIn: vi.fn(() => new Promise<never>((_resolve, reject) => (answer = reject))) });
    await fillCredentials(user);
    await user.click(screen.getByRole('button', { name: 'Sign in' }));
    await user.keyboard('{Enter}');
    await user.click(screen.getByRole('button', { name: 'Signing in…' }));
    expect(api.signIn).toHaveBeenCalledTimes(1);
    await act(async () => answer(new ApiError('NETWORK') as never));
    expect(screen.getByRole('button', { name: 'Sign in' })).toBeTruthy();
  });

  it('clears and focuses the password after wrong credentials', async () => {
    const { user } = setUp('/sign-in', { signIn: vi.fn(async () => Promise.reject(new ApiError('WRONG_CREDENTIALS'))) });
    await fillCredentials(user);
    await user.click(screen.getByRole('button', { name: 'Sign in' }));
    expect(await screen.findByText('The clinic login, username or password is not right.')).toBeTruthy();
    const password = screen.getByLabelText('Password');
    expect(password).toHaveProperty('value', '');
    expect(document.activeElement).toBe(password);
  });

  it('names the minutes of a blocked login and focuses the identifier', async () => {
    const { user } = setUp('/sign-in', { signIn: vi.fn(async () => Promise.reject(new ApiError('LOGIN_BLOCKED'))) });
    await fillCredentials(user);
    await user.click(screen.getByRole('button', { name: 'Sign in' }));
    expect(await screen.findByText('Too many failed attempts. Try again in 15 minutes.')).toBeTruthy();
    expect(screen.getByLabelText('Password')).toHaveProperty('value', 'Demo#2026');
    expect(document.activeElement).toBe(screen.getByLabelText('Username or email'));
  });

  it('offers to resend the verification email, and keeps the offer when that fails', async () => {
    const resendVerification = vi.fn().mockRejectedValueOnce(new ApiError('RATE_LIMITED')).mockResolvedValueOnce(undefined);
    const { user } = setUp('/sign-in', { signIn: vi.fn(async () => Promise.reject(new ApiError('EMAIL_UNVERIFIED'))), resendVerification });
    await fillCredentials(user);
    await user.click(screen.getByRole('button', { name: 'Sign in' }));

    await user.click(await screen.findByRole('button', { name: 'Resend verification email' }));
    expect(await screen.findByText('Too many requests. Wait a moment and try again.')).toBeTruthy();
    await user.click(screen.getByRole('button', { name: 'Resend verification email' }));
    expect(await screen.findByText('If this account still needs verifying, we’ve sent it a new verification email.')).toBeTruthy();
    expect(resendVerification).toHaveBeenLastCalledWith('demo', 'owner');
    expect(screen.queryByRole('button', { name: 'Resend verification email' })).toBeNull();
  });

  it.each([
    ['/sign-in?reason=signedOut', null, 'You signed out.'],
    ['/sign-in?reason=sessionEnded', 'Your session ended. Sign in again.', null],
    ['/sign-in?notice=passwordChanged', null, 'Your password is changed. Sign in with the new password.'],
  ])('shows what brought the user here: %s', async (address, alert, status) => {
    setUp(address);
    await field('Clinic login');
    expect(screen.getByRole('alert').textContent).toBe(alert ?? '');
    expect(screen.getByRole('status').textContent).toBe(status ?? '');
  });

  it('opens the reset request with the trimmed clinic login', async () => {
    const { user } = setUp();
    await user.type(await field('Clinic login'), ' demo ');
    await user.click(screen.getByRole('button', { name: 'Forgot password?' }));
    expect(await screen.findByTestId('landed')).toHaveProperty('textContent', '/auth/forgot?companyLogin=demo');
  });

  it('is translated to Arabic', async () => {
    setUp('/sign-in', {}, 'ar');
    expect(await screen.findByRole('heading', { name: 'تسجيل الدخول إلى كورفين' })).toBeTruthy();
    expect(screen.getByLabelText('كلمة المرور')).toBeTruthy();
  });
});

describe('two-step verification', () => {
  afterEach(() => localStorage.clear());

  async function reachTwoStep(confirmTwoFactorToken: AuthApi['confirmTwoFactorToken']) {
    const context = setUp('/sign-in', {
      signIn: vi.fn(async () => ({ kind: 'twoFactorRequired' as const, challengeToken: 'c1' })),
      confirmTwoFactorToken: vi.fn(confirmTwoFactorToken),
    });
    await fillCredentials(context.user);
    await context.user.click(screen.getByRole('button', { name: 'Sign in' }));
    await screen.findByRole('heading', { name: 'Two-step verification' });
    return context;
  }

  it('sends Arabic-Indic digits as ASCII and signs in', async () => {
    const { api, session, user } = await reachTwoStep(async () => TOKENS);
    expect(document.activeElement).toBe(screen.getByLabelText('Code'));
    await user.type(screen.getByLabelText('Code'), '١٢٣٤٥٦');
    await user.click(screen.getByRole('button', { name: 'Verify' }));
    expect(await screen.findByTestId('landed')).toHaveProperty('textContent', '/');
    expect(api.confirmTwoFactorToken).toHaveBeenCalledWith('c1', '123456');
    expect(session.accept).toHaveBeenCalledWith(TOKENS);
    expect(localStorage.getItem(LAST_COMPANY_LOGIN_KEY)).toBe('demo');
  });

  it('switches to a backup code, asks for one when empty and clears a wrong one', async () => {
    const { api, user } = await reachTwoStep(async () => Promise.reject(new ApiError('WRONG_CREDENTIALS')));
    await user.type(screen.getByLabelText('Code'), '12');
    await user.click(screen.getByRole('button', { name: 'Use a backup code' }));
    const backup = screen.getByLabelText('Backup code');
    expect(backup).toHaveProperty('value', '');
    expect(backup.getAttribute('maxLength')).toBe('32');

    await user.click(screen.getByRole('button', { name: 'Verify' }));
    expect(screen.getByText('Enter one of your backup codes.')).toBeTruthy();
    expect(api.confirmTwoFactorToken).not.toHaveBeenCalled();

    await user.type(backup, ' abcd-efgh ');
    await user.click(screen.getByRole('button', { name: 'Verify' }));
    expect(await screen.findByText('That code is not right. Check your authenticator app and try again.')).toBeTruthy();
    expect(api.confirmTwoFactorToken).toHaveBeenCalledWith('c1', 'abcd-efgh');
    expect(backup).toHaveProperty('value', '');
    expect(document.activeElement).toBe(backup);
  });

  it('goes back to the credentials with the entries kept when the challenge timed out', async () => {
    const { user } = await reachTwoStep(async () => Promise.reject(new ApiError('UNAUTHENTICATED')));
    await user.type(screen.getByLabelText('Code'), '123456');
    await user.click(screen.getByRole('button', { name: 'Verify' }));
    expect(await screen.findByText('The verification step timed out. Sign in again.')).toBeTruthy();
    expect(screen.getByLabelText('Clinic login')).toHaveProperty('value', ' demo ');
    expect(screen.getByLabelText('Username or email')).toHaveProperty('value', 'owner');
  });
});

describe('forced password reset', () => {
  afterEach(() => localStorage.clear());

  async function reachReset(resetPassword: AuthApi['resetPassword']) {
    const context = setUp('/sign-in', {
      signIn: vi.fn(async () => Promise.reject(new ApiError('MUST_RESET_PASSWORD', { resetToken: 'reset-1' }))),
      resetPassword: vi.fn(resetPassword),
    });
    await fillCredentials(context.user);
    await context.user.click(screen.getByRole('button', { name: 'Sign in' }));
    await screen.findByRole('heading', { name: 'Set a new password' });
    return context;
  }

  it('marks failing rules only after a submit and sends nothing for a weak password', async () => {
    const { api, user } = await reachReset(async () => undefined);
    expect(screen.getByText('You need to set a new password before you can sign in.')).toBeTruthy();
    expect(screen.queryByText('The password needs:')).toBeNull();

    await user.type(screen.getByLabelText('New password'), 'abcdefgh');
    await user.click(screen.getByRole('button', { name: 'Set the new password' }));
    const failing = [...document.querySelectorAll('[data-failing]')].map((rule) => rule.firstChild?.textContent);
    expect(failing).toEqual(['an upper-case letter', 'a number', 'a special character, such as ! or #']);
    expect(document.activeElement).toBe(screen.getByLabelText('New password'));
    expect(api.resetPassword).not.toHaveBeenCalled();
  });

  it('asks for the same password twice, then returns to sign in with the status', async () => {
    const { api, user } = await reachReset(async () => undefined);
    await user.type(screen.getByLabelText('New password'), 'Abcdef1!');
    await user.click(screen.getByRole('button', { name: 'Set the new password' }));
    expect(screen.getByText('Type the new password again.')).toBeTruthy();
    await user.type(screen.getByLabelText('Repeat the new password'), 'Abcdef1?');
    await user.click(screen.getByRole('button', { name: 'Set the new password' }));
    expect(screen.getByText('The two passwords do not match.')).toBeTruthy();
    expect(document.activeElement).toBe(screen.getByLabelText('Repeat the new password'));

    await user.clear(screen.getByLabelText('Repeat the new password'));
    await user.type(screen.getByLabelText('Repeat the new password'), 'Abcdef1!');
    await user.click(screen.getByRole('button', { name: 'Set the new password' }));
    expect(await screen.findByText('Your password is changed. Sign in with the new password.')).toBeTruthy();
    expect(api.resetPassword).toHaveBeenCalledWith('reset-1', 'Abcdef1!');
    expect(screen.getByLabelText('Password')).toHaveProperty('value', '');
  });

  it('marks every rule when the server refuses the password, until it is edited', async () => {
    const { user } = await reachReset(async () => Promise.reject(new ApiError('VALIDATION')));
    await user.type(screen.getByLabelText('New password'), 'Abcdef1!');
    await user.type(screen.getByLabelText('Repeat the new password'), 'Abcdef1!');
    await user.click(screen.getByRole('button', { name: 'Set the new password' }));
    await waitFor(() => expect(document.querySelectorAll('[data-failing]')).toHaveLength(5));
    await user.type(screen.getByLabelText('New password'), 'x');
    expect(document.querySelectorAll('[data-failing]')).toHaveLength(0);
    expect(screen.getByText('The password needs:')).toBeTruthy();
  });

  it('returns to sign in with the expiry alert when the reset token is no longer valid', async () => {
    const { user } = await reachReset(async () => Promise.reject(new ApiError('NOT_FOUND')));
    await user.type(screen.getByLabelText('New password'), 'Abcdef1!');
    await user.type(screen.getByLabelText('Repeat the new password'), 'Abcdef1!');
    await user.click(screen.getByRole('button', { name: 'Set the new password' }));
    expect(await screen.findByText('This reset link has expired or was already used.')).toBeTruthy();
    expect(screen.getByRole('heading', { name: 'Sign in to Corvane' })).toBeTruthy();
  });
});
