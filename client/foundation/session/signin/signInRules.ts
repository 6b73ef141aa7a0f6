// The sign-in screen's decisions as plain functions: what to show on arrival, what a submit sends, and where each
// failure leads. The hooks apply them; the tables in the tests pin them.

import type { ApiError } from '../../api/apiError';
import { plainApiError } from '../../api/plainApiError';
import { normalizeDigits } from '../../locale/numbers/digits';
import { passwordResetTokenOf } from '../authApi';
import type { SignedOutReason } from '../types';

/** A catalogue key with the values it needs. */
export interface Message {
  readonly key: string;
  readonly values?: Readonly<Record<string, number>>;
}

export interface Feedback {
  readonly alert: Message | null;
  readonly status: Message | null;
}

export const NO_FEEDBACK: Feedback = { alert: null, status: null };

export const PASSWORD_CHANGED: Message = { key: 'auth.reset.done' };

/** How long the server blocks sign-in after too many failed attempts. */
const LOGIN_BLOCKED_MINUTES = 15;

/** The message of an error code, with the values the code's text needs. */
export function messageOfCode(code: ApiError['code']): Message {
  return code === 'LOGIN_BLOCKED' ? { key: 'errors.LOGIN_BLOCKED', values: { minutes: LOGIN_BLOCKED_MINUTES } } : { key: `errors.${code}` };
}

/** The alert and status note the screen opens with, from the address's `reason` and `notice`. */
export function arrivalFeedback(reason: SignedOutReason | undefined, notice: 'passwordChanged' | undefined): Feedback {
  let alert: Message | null = null;
  if (reason === 'sessionEnded') alert = messageOfCode('UNAUTHENTICATED');
  else if (reason === 'USER_DISABLED' || reason === 'MUST_RESET_PASSWORD') alert = messageOfCode(reason);
  let status: Message | null = null;
  if (notice === 'passwordChanged') status = PASSWORD_CHANGED;
  else if (reason === 'signedOut') status = { key: 'auth.session.signedOut' };
  return { alert, status };
}

export const CREDENTIAL_FIELDS = ['companyLogin', 'identifier', 'password'] as const;
export type CredentialField = (typeof CREDENTIAL_FIELDS)[number];
export type CredentialEntries = Readonly<Record<CredentialField, string>>;

/** The first field the user still has to fill, for the focus on arrival and after a refused submit. */
export function firstEmptyField(entries: CredentialEntries): CredentialField | null {
  return CREDENTIAL_FIELDS.find((field) => emptyAfterTrim(entries, field)) ?? null;
}

function emptyAfterTrim(entries: CredentialEntries, field: CredentialField): boolean {
  // The password is sent as typed: spaces are part of it.
  return (field === 'password' ? entries.password : entries[field].trim()) === '';
}

export type CredentialsCheck =
  | { readonly kind: 'missing'; readonly fields: readonly CredentialField[] }
  | { readonly kind: 'ready'; readonly credentials: CredentialEntries };

/** Trims the clinic login and the identifier (never the password) and lists the fields still empty. */
export function checkCredentials(entries: CredentialEntries): CredentialsCheck {
  const fields = CREDENTIAL_FIELDS.filter((field) => emptyAfterTrim(entries, field));
  if (fields.length > 0) return { kind: 'missing', fields };
  return {
    kind: 'ready',
    credentials: { companyLogin: entries.companyLogin.trim(), identifier: entries.identifier.trim(), password: entries.password },
  };
}

export type SignInFailure =
  | { readonly kind: 'forcedReset'; readonly resetToken: string }
  | {
      readonly kind: 'alert';
      readonly alert: Message;
      /** The alert offers "Resend verification email". */
      readonly resend: boolean;
      /** The password is cleared and focused; otherwise the identifier is focused. */
      readonly clearPassword: boolean;
    };

/** Where a refused sign-in leads. */
export function signInFailure(error: unknown): SignInFailure {
  const apiError = plainApiError(error);
  const resetToken = passwordResetTokenOf(apiError);
  if (resetToken !== undefined) return { kind: 'forcedReset', resetToken };
  return {
    kind: 'alert',
    alert: messageOfCode(apiError.code),
    resend: apiError.code === 'EMAIL_UNVERIFIED',
    clearPassword: apiError.code === 'WRONG_CREDENTIALS',
  };
}

export type TwoStepMode = 'app' | 'backup';

export const CODE_LENGTH: Readonly<Record<TwoStepMode, number>> = { app: 6, backup: 32 };

export type TwoStepCodeCheck = { readonly kind: 'missing'; readonly message: Message } | { readonly kind: 'ready'; readonly code: string };

/** The code as sent: trimmed, with Arabic-Indic digits as ASCII. */
export function checkTwoStepCode(mode: TwoStepMode, entry: string): TwoStepCodeCheck {
  const code = normalizeDigits(entry.trim());
  if (code === '') return { kind: 'missing', message: { key: mode === 'app' ? 'auth.twoStep.appCodeRequired' : 'auth.twoStep.backupCodeRequired' } };
  return { kind: 'ready', code };
}

export type TwoStepFailure =
  | { readonly kind: 'forcedReset'; readonly resetToken: string }
  /** The challenge expired: back to the credentials with this alert. */
  | { readonly kind: 'timedOut'; readonly alert: Message }
  | { readonly kind: 'alert'; readonly alert: Message; readonly clearCode: boolean };

/** Where a refused verification code leads. */
export function twoStepFailure(error: unknown): TwoStepFailure {
  const apiError = plainApiError(error);
  const resetToken = passwordResetTokenOf(apiError);
  if (resetToken !== undefined) return { kind: 'forcedReset', resetToken };
  switch (apiError.code) {
    case 'UNAUTHENTICATED':
      return { kind: 'timedOut', alert: { key: 'auth.twoStep.timedOut' } };
    case 'WRONG_CREDENTIALS':
    case 'VALIDATION':
      return { kind: 'alert', alert: { key: 'auth.twoStep.wrongCode' }, clearCode: true };
    default:
      return { kind: 'alert', alert: messageOfCode(apiError.code), clearCode: false };
  }
}

export const RESET_EXPIRED: Message = { key: 'auth.reset.expired' };
