import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { base32Decode, hotp, totpStep } from '../src/auth/totp.js';
import { DEFAULT_DEMO_BACKUP_CODES, DEFAULT_DEMO_TOTP_SECRET } from '../src/settings.js';
import {
  CONFIRM_2FA,
  DEMO,
  ME,
  REFRESH,
  SIGN_IN,
  codeOf,
  signInVariables,
  startHarness,
  tokenFromOutbox,
  type Harness,
  type SignInData,
} from './harness.js';

const RESET = `mutation ResetPassword($token: String!, $newPassword: String!) { resetPassword(token: $token, newPassword: $newPassword) }`;
const LOGOUT = `mutation Logout { logout }`;
const NOW = Date.parse('2026-03-01T09:00:00.000Z');

let h: Harness;
beforeAll(async () => {
  h = await startHarness();
});
afterAll(() => h.close());
beforeEach(async () => {
  await h.control('POST', 'reset');
  await h.control('POST', 'clock', { now: new Date(NOW).toISOString() });
});

async function signIn(identifier: string, password = DEMO.password) {
  return h.gql<SignInData>(SIGN_IN, signInVariables(identifier, password));
}

function totpAt(instant: number): string {
  return hotp(base32Decode(DEFAULT_DEMO_TOTP_SECRET), totpStep(instant));
}

async function challenge(): Promise<string> {
  const answer = await signIn('dentist');
  expect(answer.data?.signIn.__typename).toBe('SignInRequires2FA');
  return answer.data!.signIn.challengeToken!;
}

describe('signIn', () => {
  it('signs the owner in by username or e-mail and answers me with the bearer token', async () => {
    for (const identifier of ['owner', ' OWNER@demo-clinic.test ']) {
      const answer = await signIn(identifier);
      expect(answer.errors).toBeUndefined();
      const result = answer.data!.signIn;
      expect(result).toMatchObject({ __typename: 'SignInSuccess', expiresIn: 900 });
      const me = await h.gql<{ me: Record<string, any> }>(ME, {}, result.accessToken);
      expect(me.errors).toBeUndefined();
      expect(me.data!.me).toMatchObject({
        companyId: 'company-demo',
        user: { id: 'user-owner', username: 'owner', isOwner: true },
        company: { loginName: 'demo', currency: 'USD', timeZone: 'Asia/Baghdad' },
        branches: [{ id: 'branch-karrada' }, { id: 'branch-mansour' }],
        previewGroup: null,
        analyticsVisible: true,
      });
      expect(me.data!.me.permissions).toContain('VIEW_PATIENTS_DETAILS');
    }
  });

  it('refuses me without a token, with an unknown one, and once the access token has expired', async () => {
    expect(codeOf(await h.gql(ME))).toBe('UNAUTHENTICATED');
    expect(codeOf(await h.gql(ME, {}, 'not-a-token'))).toBe('UNAUTHENTICATED');
    const { accessToken } = (await signIn('owner')).data!.signIn;
    await h.control('POST', 'clock', { now: new Date(NOW + 899_000).toISOString() });
    expect(codeOf(await h.gql(ME, {}, accessToken))).toBeUndefined();
    await h.control('POST', 'clock', { now: new Date(NOW + 900_000).toISOString() });
    expect(codeOf(await h.gql(ME, {}, accessToken))).toBe('UNAUTHENTICATED');
  });

  it.each([
    ['a wrong password', 'owner', 'wrong', 'WRONG_CREDENTIALS'],
    ['an unknown user', 'nobody', DEMO.password, 'WRONG_CREDENTIALS'],
    ['a disabled user', 'hassan', DEMO.password, 'USER_DISABLED'],
    ['an unverified e-mail', 'zaid', DEMO.password, 'EMAIL_UNVERIFIED'],
    ['a disabled user with a wrong password', 'hassan', 'wrong', 'WRONG_CREDENTIALS'],
  ])('answers %s with its code', async (_case, identifier, password, code) => {
    const answer = await signIn(identifier, password);
    expect(codeOf(answer)).toBe(code);
    expect(answer.data).toBeNull();
  });

  it('refuses an unknown clinic login like a wrong password', async () => {
    const answer = await h.gql(SIGN_IN, { input: { companyLogin: 'elsewhere', identifier: 'owner', password: DEMO.password } });
    expect(codeOf(answer)).toBe('WRONG_CREDENTIALS');
  });

  it('blocks after five failures, even the right password, until the window has passed', async () => {
    for (let attempt = 0; attempt < 5; attempt += 1) expect(codeOf(await signIn('reception', 'wrong'))).toBe('WRONG_CREDENTIALS');
    const blocked = await signIn('reception');
    expect(codeOf(blocked)).toBe('LOGIN_BLOCKED');
    expect(blocked.errors![0].extensions.minutes).toBe(15);
    // Other users are not affected.
    expect(codeOf(await signIn('owner'))).toBeUndefined();

    await h.control('POST', 'clock', { now: new Date(NOW + 10 * 60_000).toISOString() });
    expect((await signIn('reception')).errors![0].extensions.minutes).toBe(5);
    await h.control('POST', 'clock', { now: new Date(NOW + 15 * 60_000 + 1).toISOString() });
    expect((await signIn('reception')).data?.signIn.__typename).toBe('SignInSuccess');
  });

  it('hands a must-reset user a one-time reset token that sets the new password', async () => {
    const refused = await signIn('mariam');
    expect(codeOf(refused)).toBe('MUST_RESET_PASSWORD');
    const resetToken = refused.errors![0].extensions.resetToken as string;
    expect(resetToken).toMatch(/^\S{20,}$/);

    const weak = await h.gql(RESET, { token: resetToken, newPassword: 'short' });
    expect(codeOf(weak)).toBe('VALIDATION');
    expect(weak.errors![0].extensions.rules).toEqual(['length', 'upper', 'number', 'special']);

    expect((await h.gql(RESET, { token: resetToken, newPassword: 'N3w#password' })).data).toEqual({ resetPassword: true });
    expect(codeOf(await h.gql(RESET, { token: resetToken, newPassword: 'Other#pass1' }))).toBe('NOT_FOUND');
    expect(codeOf(await signIn('mariam'))).toBe('WRONG_CREDENTIALS');
    expect((await signIn('mariam', 'N3w#password')).data?.signIn.__typename).toBe('SignInSuccess');
  });
});

describe('two-step verification', () => {
  it('accepts the authenticator code, also typed in Arabic-Indic digits, once', async () => {
    const code = totpAt(NOW);
    const arabic = code.replace(/\d/g, (digit) => String.fromCharCode(0x0660 + Number(digit)));
    const answer = await h.gql(CONFIRM_2FA, { challengeToken: await challenge(), code: ` ${arabic} ` });
    expect(answer.errors).toBeUndefined();
    const tokens = (answer.data as { confirmTwoFactorToken: { accessToken: string } }).confirmTwoFactorToken;
    const me = await h.gql<{ me: { user: { username: string } } }>(ME, {}, tokens.accessToken);
    expect(me.data!.me.user.username).toBe('dentist');

    // The same code cannot open a second session.
    expect(codeOf(await h.gql(CONFIRM_2FA, { challengeToken: await challenge(), code }))).toBe('WRONG_CREDENTIALS');
  });

  it('accepts each backup code once, in any case and with or without the hyphen', async () => {
    const [first] = DEFAULT_DEMO_BACKUP_CODES;
    const typed = first.replace('-', '').toLowerCase();
    expect(codeOf(await h.gql(CONFIRM_2FA, { challengeToken: await challenge(), code: typed }))).toBeUndefined();
    expect(codeOf(await h.gql(CONFIRM_2FA, { challengeToken: await challenge(), code: first }))).toBe('WRONG_CREDENTIALS');
  });

  it('refuses a wrong code, then ends the challenge after five wrong codes or when it expires', async () => {
    const token = await challenge();
    for (let attempt = 0; attempt < 5; attempt += 1) {
      expect(codeOf(await h.gql(CONFIRM_2FA, { challengeToken: token, code: '000000' }))).toBe('WRONG_CREDENTIALS');
    }
    expect(codeOf(await h.gql(CONFIRM_2FA, { challengeToken: token, code: totpAt(NOW) }))).toBe('UNAUTHENTICATED');

    const late = await challenge();
    const later = NOW + 301_000;
    await h.control('POST', 'clock', { now: new Date(later).toISOString() });
    expect(codeOf(await h.gql(CONFIRM_2FA, { challengeToken: late, code: totpAt(later) }))).toBe('UNAUTHENTICATED');
  });
});

describe('sessions', () => {
  it('rotates refresh tokens and ends the session when a spent one comes back', async () => {
    const first = (await signIn('owner')).data!.signIn;
    const refreshed = await h.gql<{ refreshSession: { accessToken: string; refreshToken: string; user: { id: string } } }>(
      REFRESH,
      { refreshToken: first.refreshToken },
    );
    const second = refreshed.data!.refreshSession;
    expect(second.user.id).toBe('user-owner');
    expect(second.refreshToken).not.toBe(first.refreshToken);
    expect(codeOf(await h.gql(ME, {}, second.accessToken))).toBeUndefined();

    expect(codeOf(await h.gql(REFRESH, { refreshToken: first.refreshToken }))).toBe('UNAUTHENTICATED');
    // The reuse ended the whole session: the newest tokens are dead too.
    expect(codeOf(await h.gql(REFRESH, { refreshToken: second.refreshToken }))).toBe('UNAUTHENTICATED');
    expect(codeOf(await h.gql(ME, {}, second.accessToken))).toBe('UNAUTHENTICATED');
    expect(codeOf(await h.gql(REFRESH, { refreshToken: 'unknown' }))).toBe('UNAUTHENTICATED');
  });

  it('logs out: the access and refresh tokens stop working, and the device name is kept on the session', async () => {
    const tokens = (await signIn('owner')).data!.signIn;
    const row = h.server.services.db.prepare('SELECT device_name AS device FROM sessions ORDER BY id DESC LIMIT 1').get();
    expect(row).toEqual({ device: 'Corvane web · Chrome · Linux' });
    expect((await h.gql(LOGOUT, {}, tokens.accessToken)).data).toEqual({ logout: true });
    expect(codeOf(await h.gql(ME, {}, tokens.accessToken))).toBe('UNAUTHENTICATED');
    expect(codeOf(await h.gql(REFRESH, { refreshToken: tokens.refreshToken }))).toBe('UNAUTHENTICATED');
  });

  it('stores only hashes of tokens', async () => {
    const tokens = (await signIn('owner')).data!.signIn;
    const dump = JSON.stringify(
      ['access_tokens', 'refresh_tokens', 'sessions'].map((table) => h.server.services.db.prepare(`SELECT * FROM ${table}`).all()),
    );
    expect(dump).not.toContain(tokens.accessToken);
    expect(dump).not.toContain(tokens.refreshToken);
  });
});

describe('e-mailed links', () => {
  it('verifies an e-mail address through a resent link, after which the user signs in', async () => {
    const resend = `mutation ResendVerification($c: String!, $i: String!) { resendVerification(companyLogin: $c, identifier: $i) }`;
    const validate = `mutation ValidateEmail($token: String!) { validateEmail(token: $token) }`;
    expect((await h.gql(resend, { c: 'demo', i: 'zaid' })).data).toEqual({ resendVerification: true });
    const token = await tokenFromOutbox(h, 'zaid@demo-clinic.test');
    expect((await h.gql(validate, { token })).data).toEqual({ validateEmail: true });
    expect(codeOf(await h.gql(validate, { token }))).toBe('NOT_FOUND');
    expect((await signIn('zaid')).data?.signIn.__typename).toBe('SignInSuccess');
  });

  it('mails a reset link for a known address only, and answers the same either way', async () => {
    const forgot = `mutation ForgotPassword($c: String!, $e: String!) { forgotPassword(companyLogin: $c, email: $e) }`;
    expect((await h.gql(forgot, { c: 'demo', e: 'nobody@demo-clinic.test' })).data).toEqual({ forgotPassword: true });
    expect((await h.control('GET', 'outbox')).json).toEqual({ messages: [] });
    expect((await h.gql(forgot, { c: 'demo', e: 'owner@demo-clinic.test' })).data).toEqual({ forgotPassword: true });
    const token = await tokenFromOutbox(h, 'owner@demo-clinic.test');
    await h.control('POST', 'clock', { now: new Date(NOW + 61 * 60_000).toISOString() });
    expect(codeOf(await h.gql(RESET, { token, newPassword: 'N3w#password' }))).toBe('NOT_FOUND');
  });

  it('signs in once with a sign-in link', async () => {
    const withLink = `mutation SignInWithLink($token: String!, $deviceName: String) {
      signInWithLink(token: $token, deviceName: $deviceName) { accessToken refreshToken expiresIn }
    }`;
    expect((await h.control('POST', 'login-link', { companyLogin: 'demo', identifier: 'accountant' })).status).toBe(200);
    const token = await tokenFromOutbox(h, 'accounts@demo-clinic.test');
    const answer = await h.gql<{ signInWithLink: { accessToken: string } }>(withLink, { token, deviceName: 'test' });
    const me = await h.gql<{ me: { user: { username: string } } }>(ME, {}, answer.data!.signInWithLink.accessToken);
    expect(me.data!.me.user.username).toBe('accountant');
    expect(codeOf(await h.gql(withLink, { token }))).toBe('NOT_FOUND');
  });
});
