import { screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { ApiError } from '../../api/apiError';
import type { AuthApi } from '../authApi';
import { renderLinkScreen } from '../links/linkTestRouter';
import { VerifyEmailScreen } from './VerifyEmailScreen';

function deferred() {
  let resolve!: () => void;
  let reject!: (error: unknown) => void;
  const promise = new Promise<void>((res, rej) => {
    resolve = res;
    reject = rej;
  });
  return { promise, resolve, reject };
}

function renderVerify(address: string, validateEmail: AuthApi['validateEmail'], locale: 'en' | 'ar' = 'en') {
  const authApi = { validateEmail: vi.fn(validateEmail) };
  const view = renderLinkScreen(address, { '/auth/verify': VerifyEmailScreen }, { authApi: authApi as unknown as AuthApi }, { locale });
  return { ...view, validateEmail: authApi.validateEmail };
}

describe('email verification screen', () => {
  afterEach(() => localStorage.clear());

  it('takes the token out of the address at once and sends it once, even with effects run twice', async () => {
    const answer = deferred();
    const { history, validateEmail } = renderVerify('/auth/verify?token=tok-1', () => answer.promise);

    expect(await screen.findByText('Checking your link…')).toBeTruthy();
    await waitFor(() => expect(history.location.href).toBe('/auth/verify'));
    expect(history.length).toBe(1);
    answer.resolve();
    expect(await screen.findByText('Your email address is verified. You can sign in now.')).toBeTruthy();
    expect(validateEmail).toHaveBeenCalledTimes(1);
    expect(validateEmail).toHaveBeenCalledWith('tok-1');
  });

  it.each([
    ['a spent or expired link', new ApiError('NOT_FOUND'), 'This verification link has expired or was already used. Ask your clinic administrator to send a new one.'],
    ['another refusal', new ApiError('RATE_LIMITED'), 'Too many requests. Wait a moment and try again.'],
    ['a network failure', new TypeError('Failed to fetch'), 'Can’t reach the server. Check your connection and try again.'],
  ])('shows %s with the way to sign-in', async (_, error, message) => {
    renderVerify('/auth/verify?token=tok-1', () => Promise.reject(error));
    const alert = await screen.findByRole('alert');
    expect(alert.textContent).toContain(message);
    expect(screen.getByRole('button', { name: 'Go to sign-in' })).toBeTruthy();
  });

  it('reads a missing token as an expired link and sends nothing', async () => {
    const { validateEmail } = renderVerify('/auth/verify', () => Promise.resolve());
    expect(await screen.findByRole('alert')).toBeTruthy();
    expect(screen.getByText(/This verification link has expired/)).toBeTruthy();
    expect(validateEmail).not.toHaveBeenCalled();
  });

  it('checks a second link opened on the same screen', async () => {
    const { router, validateEmail } = renderVerify('/auth/verify?token=tok-1', () => Promise.resolve());
    expect(await screen.findByText(/Your email address is verified/)).toBeTruthy();
    await router.navigate({ href: '/auth/verify?token=tok-2' });
    await waitFor(() => expect(validateEmail).toHaveBeenCalledTimes(2));
    expect(validateEmail).toHaveBeenLastCalledWith('tok-2');
    await waitFor(() => expect(router.state.location.href).toBe('/auth/verify'));
  });

  it('goes to sign-in from the button, by keyboard, in Arabic', async () => {
    const user = userEvent.setup();
    const { history } = renderVerify('/auth/verify?token=tok-1', () => Promise.reject(new ApiError('NOT_FOUND')), 'ar');
    const button = await screen.findByRole('button', { name: 'الانتقال إلى تسجيل الدخول' });
    expect(screen.getByRole('heading', { name: 'تأكيد البريد الإلكتروني' })).toBeTruthy();
    button.focus();
    await user.keyboard('{Enter}');
    await waitFor(() => expect(history.location.pathname).toBe('/sign-in'));
  });
});
