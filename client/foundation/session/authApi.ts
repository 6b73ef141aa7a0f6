// The sign-in operations, sent with the plain GraphQL call: no cache and no session handling, so they work before a
// session exists and while one is being refreshed or ended.

import {
  ConfirmTwoFactorTokenDocument,
  ForgotPasswordDocument,
  LogoutDocument,
  RefreshSessionDocument,
  ResendVerificationDocument,
  ResetPasswordDocument,
  SignInDocument,
  SignInWithLinkDocument,
  ValidateEmailDocument,
} from '../../src/gql/session/graphql';
import { ApiError } from '../api/apiError';
import { plainGraphql, type PlainDocument } from '../api/plainGraphql';
import type { Platform } from '../platform/types';
import type { SessionTokens } from './types';

export interface SignInCredentials {
  readonly companyLogin: string;
  readonly identifier: string;
  readonly password: string;
}

export type SignInResult =
  | { readonly kind: 'signedIn'; readonly tokens: SessionTokens }
  | { readonly kind: 'twoFactorRequired'; readonly challengeToken: string };

export interface AuthApi {
  signIn(credentials: SignInCredentials): Promise<SignInResult>;
  confirmTwoFactorToken(challengeToken: string, code: string): Promise<SessionTokens>;
  refreshSession(refreshToken: string): Promise<SessionTokens>;
  /** Ends the server's side of the session the access token belongs to. */
  logout(accessToken: string): Promise<void>;
  forgotPassword(companyLogin: string, email: string): Promise<void>;
  resetPassword(token: string, newPassword: string): Promise<void>;
  validateEmail(token: string): Promise<void>;
  resendVerification(companyLogin: string, identifier: string): Promise<void>;
  signInWithLink(token: string): Promise<SessionTokens>;
}

export type AuthApiOptions = Pick<Platform, 'apiUrl' | 'fetch' | 'deviceName'>;

function tokensOf(pair: SessionTokens): SessionTokens {
  return { accessToken: pair.accessToken, refreshToken: pair.refreshToken, expiresIn: pair.expiresIn };
}

export function createAuthApi({ apiUrl, fetch, deviceName }: AuthApiOptions): AuthApi {
  function send<TData, TVariables>(
    document: PlainDocument<TData, TVariables>,
    variables: TVariables,
    accessToken?: string,
  ): Promise<TData> {
    return plainGraphql({ document, variables, apiUrl, fetch, accessToken: accessToken ?? null });
  }

  return {
    async signIn({ companyLogin, identifier, password }) {
      const { signIn } = await send(SignInDocument, { input: { companyLogin, identifier, password, deviceName } });
      switch (signIn.__typename) {
        case 'SignInSuccess':
          return { kind: 'signedIn', tokens: tokensOf(signIn) };
        case 'SignInRequires2FA':
          return { kind: 'twoFactorRequired', challengeToken: signIn.challengeToken };
        default:
          throw new ApiError('UNKNOWN');
      }
    },
    async confirmTwoFactorToken(challengeToken, code) {
      const data = await send(ConfirmTwoFactorTokenDocument, { challengeToken, code, deviceName });
      return tokensOf(data.confirmTwoFactorToken);
    },
    async refreshSession(refreshToken) {
      const data = await send(RefreshSessionDocument, { refreshToken });
      return tokensOf(data.refreshSession);
    },
    async logout(accessToken) {
      await send(LogoutDocument, {}, accessToken);
    },
    async forgotPassword(companyLogin, email) {
      await send(ForgotPasswordDocument, { companyLogin, email });
    },
    async resetPassword(token, newPassword) {
      await send(ResetPasswordDocument, { token, newPassword });
    },
    async validateEmail(token) {
      await send(ValidateEmailDocument, { token });
    },
    async resendVerification(companyLogin, identifier) {
      await send(ResendVerificationDocument, { companyLogin, identifier });
    },
    async signInWithLink(token) {
      const data = await send(SignInWithLinkDocument, { token, deviceName });
      return tokensOf(data.signInWithLink);
    },
  };
}

/**
 * The one-time token a MUST_RESET_PASSWORD error carries for setting a new password: a non-empty string, or
 * undefined for any other error or value.
 */
export function passwordResetTokenOf(error: ApiError): string | undefined {
  if (error.code !== 'MUST_RESET_PASSWORD') return undefined;
  const token = error.extensions['resetToken'];
  return typeof token === 'string' && token !== '' ? token : undefined;
}
