import { screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { ApiError } from '../../api/apiError';
import type { AuthApi } from '../authApi';
import { renderLinkScreen } from '../links/linkTestRouter';
import { ForgotPasswordScreen } from './ForgotPasswordScreen';

function renderForgot(address: string, forgotPassword: AuthApi['forgotPassword'], locale: 'en' | 'ar' = 'en') {
  const authApi = { forgotPassword: vi.fn(forgotPassword) };
  const view = renderLinkScreen(address, { '/auth/forgot': ForgotPasswordScreen }, { authApi: authApi as unknown as AuthApi }, { locale });
  return { ...view, forgotPassword: authApi.forgotPassword };
}

describe('forgot-password screen', () => {
  afterEach(() => localStorage.clear());

  it('takes the clinic login from the address before the last one used, and sends both trimmed once', async () => {
    localStorage.setItem('corvane.lastCompanyLogin', 'older');
    let answer!: () => void;
    const { forgotPassword } = renderForgot('/auth/forgot?companyLogin=demo', () => new Promise<void>((resolve) => (answer = resolve)));
    const user = userEvent.setup();
    expect(((await screen.findByLabelText('Clinic login')) as HTMLInputElement).value).toBe('demo');

    await user.type(screen.getByLabelText('Email address'), '  owner@demo-clinic.test ');
    await user.click(screen.getByRole('button', { name: 'Email me a link' }));
    await user.click(screen.getByRole('button', { name: 'Sending…' }));
    answer();
    expect((await screen.findByRole('status')).textContent).toBe(
      'If these details match an account, we’ve emailed it a link to set a new password.',
    );
    expect(forgotPassword).toHaveBeenCalledTimes(1);
    expect(forgotPassword).toHaveBeenCalledWith('demo', 'owner@demo-clinic.test');
  });

  it('offers the last clinic login used on this device when the address has none', async () => {
    localStorage.setItem('corvane.lastCompanyLogin', 'demo');
    renderForgot('/auth/forgot', () => Promise.resolve());
    expect(((await screen.findByLabelText('Clinic login')) as HTMLInputElement).value).toBe('demo');
  });

  it('shows the checks only after a submit, focuses the first problem and sends nothing', async () => {
    const { forgotPassword } = renderForgot('/auth/forgot', () => Promise.resolve());
    const user = userEvent.setup();
    await screen.findByLabelText('Clinic login');
    expect(screen.queryByText('Enter your clinic login.')).toBeNull();

    await user.click(screen.getByRole('button', { name: 'Email me a link' }));
    expect(screen.getByText('Enter your clinic login.')).toBeTruthy();
    expect(screen.getByText('Enter an email address.')).toBeTruthy();
    expect(document.activeElement).toBe(screen.getByLabelText('Clinic login'));

    await user.type(screen.getByLabelText('Clinic login'), 'demo');
    await user.type(screen.getByLabelText('Email address'), 'owner');
    await user.click(screen.getByRole('button', { name: 'Email me a link' }));
    expect(screen.getByText('Enter an email address, such as \u2068reception@your-clinic.com\u2069')).toBeTruthy();
    expect(document.activeElement).toBe(screen.getByLabelText('Email address'));
    expect(forgotPassword).not.toHaveBeenCalled();
  });

  it('shows the message of a refusal', async () => {
    renderForgot('/auth/forgot?companyLogin=demo', () => Promise.reject(new ApiError('RATE_LIMITED')), 'ar');
    const user = userEvent.setup();
    await user.type(await screen.findByLabelText('البريد الإلكتروني'), 'owner@demo-clinic.test');
    await user.click(screen.getByRole('button', { name: 'أرسل لي رابطًا' }));
    expect((await screen.findByRole('alert')).textContent).toBe('طلبات كثيرة جدًا. انتظر قليلًا وحاول مرة أخرى.');
    expect(document.documentElement.dir).toBe('rtl');
  });
});
