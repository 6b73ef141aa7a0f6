import { useRouter } from '@tanstack/react-router';
import { useState } from 'react';
import { useStartServices } from '../../app/servicesContext';
import type { NewPasswordFormOptions } from '../password/useNewPasswordForm';

export interface PasswordResetLink {
  /** The token is missing, or the server said it expired or was already used. */
  readonly expired: boolean;
  /** What the new-password form does with this token. */
  readonly form: NewPasswordFormOptions;
}

/** Setting a new password with a one-time reset token; done leads to sign-in with the "password changed" note. */
export function usePasswordResetLink(token: string | undefined): PasswordResetLink {
  const { authApi } = useStartServices();
  const router = useRouter();
  const [expiredToken, setExpiredToken] = useState<string | undefined>(undefined);
  return {
    expired: token === undefined || expiredToken === token,
    form: {
      send: (password) => (token === undefined ? Promise.reject(new Error('No reset token')) : authApi.resetPassword(token, password)),
      onDone: () => void router.navigate({ to: '/sign-in', search: { notice: 'passwordChanged' }, replace: true }),
      onExpired: () => setExpiredToken(token),
    },
  };
}
