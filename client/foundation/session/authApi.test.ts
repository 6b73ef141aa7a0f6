import { describe, expect, it, vi } from 'vitest';
import { ApiError } from '../api/apiError';
import type { PlatformFetch } from '../platform/types';
import { createAuthApi, passwordResetTokenOf, type AuthApi } from './authApi';

const apiUrl = 'https://clinic.example/graphql';
const deviceName = 'Corvane desktop · Linux';

interface SentRequest {
  readonly url: string;
  readonly headers: Record<string, string>;
  readonly operationName: string;
  readonly variables: Record<string, unknown>;
  readonly query: string;
}

/** A server that answers every request with `data` and records what it was sent. */
function fakeServer(data: unknown) {
  const sent: SentRequest[] = [];
  const fetch = vi.fn<PlatformFetch>(async (url, init) => {
    const body = JSON.parse(String(init?.body)) as Omit<SentRequest, 'url' | 'headers'>;
    sent.push({ url, headers: { ...(init?.headers as Record<string, string>) }, ...body });
    return new Response(JSON.stringify({ data }), { status: 200, headers: { 'content-type': 'application/json' } });
  });
  return { api: createAuthApi({ apiUrl, fetch, deviceName }), sent };
}

const tokens = { accessToken: 'access-1', refreshToken: 'refresh-1', expiresIn: 900 };
const user = { id: 'u1', name: 'Mona Said', username: 'mona' };

describe('authApi requests', () => {
  it.each<{
    operation: string;
    data: unknown;
    call: (api: AuthApi) => Promise<unknown>;
    variables: Record<string, unknown>;
    result: unknown;
    bearer?: string;
  }>([
    {
      operation: 'SignIn',
      data: { signIn: { __typename: 'SignInSuccess', ...tokens, user } },
      call: (api) => api.signIn({ companyLogin: 'smile', identifier: 'mona', password: ' secret ' }),
      variables: { input: { companyLogin: 'smile', identifier: 'mona', password: ' secret ', deviceName } },
      result: { kind: 'signedIn', tokens },
    },
    {
      operation: 'ConfirmTwoFactorToken',
      data: { confirmTwoFactorToken: tokens },
      call: (api) => api.confirmTwoFactorToken('challenge-1', '123456'),
      variables: { challengeToken: 'challenge-1', code: '123456', deviceName },
      result: tokens,
    },
    {
      operation: 'RefreshSession',
      data: { refreshSession: { ...tokens, user } },
      call: (api) => api.refreshSession('refresh-0'),
      variables: { refreshToken: 'refresh-0' },
      result: tokens,
    },
    {
      operation: 'Logout',
      data: { logout: true },
      call: (api) => api.logout('access-0'),
      variables: {},
      result: undefined,
      bearer: 'access-0',
    },
    {
      operation: 'ForgotPassword',
      data: { forgotPassword: true },
      call: (api) => api.forgotPassword('smile', 'mona@smile.example'),
      variables: { companyLogin: 'smile', email: 'mona@smile.example' },
      result: undefined,
    },
    {
      operation: 'ResetPassword',
      data: { resetPassword: true },
      call: (api) => api.resetPassword('reset-1', 'N3w!password'),
      variables: { token: 'reset-1', newPassword: 'N3w!password' },
      result: undefined,
    },
    {
      operation: 'ValidateEmail',
      data: { validateEmail: true },
      call: (api) => api.validateEmail('verify-1'),
      variables: { token: 'verify-1' },
      result: undefined,
    },
    {
      operation: 'ResendVerification',
      data: { resendVerification: true },
      call: (api) => api.resendVerification('smile', 'mona'),
      variables: { companyLogin: 'smile', identifier: 'mona' },
      result: undefined,
    },
    {
      operation: 'SignInWithLink',
      data: { signInWithLink: tokens },
      call: (api) => api.signInWithLink('link-1'),
      variables: { token: 'link-1', deviceName },
      result: tokens,
    },
  ])('$operation sends its variables and gives back the client result', async (row) => {
    const { api, sent } = fakeServer(row.data);
    await expect(row.call(api)).resolves.toEqual(row.result);
    expect(sent).toHaveLength(1);
    const [request] = sent;
    expect(request?.url).toBe(apiUrl);
    expect(request?.operationName).toBe(row.operation);
    expect(request?.query).toContain(`mutation ${row.operation}`);
    expect(request?.variables).toEqual(row.variables);
    expect(request?.headers['authorization']).toBe(row.bearer === undefined ? undefined : `Bearer ${row.bearer}`);
  });
});

describe('signIn results', () => {
  it.each<{ name: string; signIn: unknown; outcome: unknown }>([
    { name: 'success', signIn: { __typename: 'SignInSuccess', ...tokens, user }, outcome: { kind: 'signedIn', tokens } },
    {
      name: 'two-step required',
      signIn: { __typename: 'SignInRequires2FA', challengeToken: 'challenge-1' },
      outcome: { kind: 'twoFactorRequired', challengeToken: 'challenge-1' },
    },
  ])('$name', async ({ signIn, outcome }) => {
    const { api } = fakeServer({ signIn });
    await expect(api.signIn({ companyLogin: 'smile', identifier: 'mona', password: 'pw' })).resolves.toEqual(outcome);
  });

  it('rejects an answer of any other type as UNKNOWN', async () => {
    const { api } = fakeServer({ signIn: { __typename: 'SignInLocked', until: '2026-12-16T07:00:00Z' } });
    const failure = api.signIn({ companyLogin: 'smile', identifier: 'mona', password: 'pw' });
    await expect(failure).rejects.toBeInstanceOf(ApiError);
    await expect(failure).rejects.toMatchObject({ code: 'UNKNOWN' });
  });

  it('passes the server’s error on as an ApiError with its extensions', async () => {
    const fetch = vi.fn<PlatformFetch>(
      async () =>
        new Response(
          JSON.stringify({
            errors: [{ message: 'blocked', extensions: { code: 'LOGIN_BLOCKED', minutes: 15 } }],
            data: null,
          }),
          { status: 200 },
        ),
    );
    const api = createAuthApi({ apiUrl, fetch, deviceName });
    await expect(api.signIn({ companyLogin: 'smile', identifier: 'mona', password: 'pw' })).rejects.toMatchObject({
      code: 'LOGIN_BLOCKED',
      extensions: { minutes: 15 },
    });
  });
});

describe('passwordResetTokenOf', () => {
  it.each<{ name: string; error: ApiError; token: string | undefined }>([
    { name: 'a non-empty token', error: new ApiError('MUST_RESET_PASSWORD', { resetToken: 'reset-1' }), token: 'reset-1' },
    { name: 'an empty token', error: new ApiError('MUST_RESET_PASSWORD', { resetToken: '' }), token: undefined },
    { name: 'a number', error: new ApiError('MUST_RESET_PASSWORD', { resetToken: 42 }), token: undefined },
    { name: 'no token', error: new ApiError('MUST_RESET_PASSWORD'), token: undefined },
    { name: 'another code', error: new ApiError('VALIDATION', { resetToken: 'reset-1' }), token: undefined },
  ])('$name', ({ error, token }) => {
    expect(passwordResetTokenOf(error)).toBe(token);
  });
});
