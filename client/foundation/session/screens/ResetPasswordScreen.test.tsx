import { screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { ApiError } from '../../api/apiError';
import type { AuthApi } from '../authApi';
import { renderLinkScreen } from '../links/linkTestRouter';
import { ResetPasswordScreen } from './ResetPasswordScreen';

function renderReset(address: string, resetPassword: AuthApi['resetPassword']) {
  const authApi = { resetPassword: vi.fn(resetPassword) };
  const view = renderLinkScreen(address, { '/auth/reset': ResetPasswordScreen }, { authApi: authApi as unknown as AuthApi });
  return { ...view, resetPassword: authApi.resetPassword };
}

async function setPassword(password: string) {
  const user = userEvent.setup();
  await user.type(await screen.findByLabelText('New password'), password);
  await user.type(screen.getByLabelText('Repeat the new password'), password);
  await user.click(screen.getByRole('button', { name: 'Set the new password' }));
}

describe('reset-password link screen', () => {
  afterEach(() => localStorage.clear());

  it('sets the password with the token the address carried and opens sign-in with the note, replacing the entry', async () => {
    const { history, resetPassword } = renderReset('/auth/reset?token=reset-1', () => Promise.resolve());
    await waitFor(() => expect(history.location.href).toBe('/auth/reset'));

    await setPassword(' N3w#password ');
    await waitFor(() => expect(history.location.pathname).toBe('/sign-in'));
    expect(history.location.search).toBe('?notice=passwordChanged');
    expect(history.length).toBe(1);
    expect(resetPassword).toHaveBeenCalledTimes(1);
    expect(resetPassword).toHaveBeenCalledWith('reset-1', ' N3w#password ');
  });

  it('says the link expired when the server no longer knows the token', async () => {
    renderReset('/auth/reset?token=reset-1', () => Promise.reject(new ApiError('NOT_FOUND')));
    await setPassword('N3w#password');
    expect((await screen.findByRole('alert')).textContent).toContain('This reset link has expired or was already used.');
    expect(screen.queryByLabelText('New password')).toBeNull();
    expect(screen.getByRole('button', { name: 'Go to sign-in' })).toBeTruthy();
  });

  it('shows the expired message without a token and sends nothing', async () => {
    const { resetPassword } = renderReset('/auth/reset', () => Promise.resolve());
    expect((await screen.findByRole('alert')).textContent).toContain('This reset link has expired or was already used.');
    expect(screen.queryByLabelText('New password')).toBeNull();
    expect(resetPassword).not.toHaveBeenCalled();
  });
});
