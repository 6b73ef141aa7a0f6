import type { Clock } from '../clock.js';
import type { Db } from '../db/database.js';
import { serviceError } from '../errors.js';
import type { Outbox } from '../outbox/outbox.js';
import type { Settings } from '../settings.js';
import { normalizeBackupCode, normalizeDigits } from './digits.js';
import { hashPassword, passwordProblems, verifyPassword } from './passwords.js';
import { AuthStore, type OneTimePurpose, type SessionTokens, type UserRow } from './store.js';
import { hashToken, newToken } from './tokens.js';
import { base32Decode, matchTotp } from './totp.js';

export interface SessionUser {
  id: string;
  name: string;
  username: string;
}

export type SignInSuccessResult = { __typename: 'SignInSuccess'; user: SessionUser } & SessionTokens;
export type SignInChallenge = { __typename: 'SignInRequires2FA'; challengeToken: string };
export type SignInResult = SignInSuccessResult | SignInChallenge;

export interface Viewer {
  userId: string;
  sessionId: number;
}

const MINUTE = 60_000;

function deviceLabel(deviceName: string | null | undefined): string {
  return (deviceName ?? '').trim().slice(0, 200) || 'Unknown device';
}

function required(value: string, field: string): string {
  const trimmed = value.trim();
  if (!trimmed) throw serviceError('VALIDATION', { field, fields: [field] });
  return trimmed;
}

/** The sign-in rules: passwords, blocking, two-step, rotating sessions and the e-mailed one-time links. */
export class AuthService {
  private readonly store: AuthStore;
  private decoyHash: Promise<string> | null = null;

  constructor(
    private readonly db: Db,
    private readonly clock: Clock,
    private readonly settings: Settings,
    private readonly outbox: Outbox,
    private readonly linkBase: () => string,
  ) {
    this.store = new AuthStore(db);
  }

  async signIn(input: { companyLogin: string; identifier: string; password: string; deviceName?: string | null }): Promise<SignInResult> {
    const login = required(input.companyLogin, 'companyLogin');
    const identifier = required(input.identifier, 'identifier');
    if (!input.password) throw serviceError('VALIDATION', { field: 'password', fields: ['password'] });

    const companyId = this.store.companyIdByLogin(login);
    const user = companyId ? this.store.userByIdentifier(companyId, identifier) : null;
    const subject = user ? `user:${user.id}` : `login:${login.toLowerCase()}:${identifier.toLowerCase()}`;
    this.refuseWhenBlocked(subject);

    // An unknown account costs the same hashing work as a known one, so answers do not tell them apart.
    const passwordOk = user
      ? await verifyPassword(input.password, user.password_hash)
      : await verifyPassword(input.password, await this.decoy()).then(() => false);
    if (!passwordOk || !user) {
      this.store.recordFailure(subject, this.clock.now());
      throw serviceError('WRONG_CREDENTIALS');
    }
    this.store.clearFailures(subject);

    if (user.disabled) throw serviceError('USER_DISABLED');
    if (user.email && !user.email_verified_at) throw serviceError('EMAIL_UNVERIFIED');
    if (user.totp_secret) {
      const challengeToken = newToken();
      this.store.addChallenge(hashToken(challengeToken), user.id, this.clock.now() + this.settings.challengeTtlSeconds * 1000);
      return { __typename: 'SignInRequires2FA', challengeToken };
    }
    return { __typename: 'SignInSuccess', ...this.openSession(user, input.deviceName) };
  }

  async confirmTwoFactorToken(challengeToken: string, code: string, deviceName?: string | null): Promise<SessionTokens> {
    const challengeHash = hashToken(challengeToken);
    const challenge = this.store.openChallenge(challengeHash, this.clock.now(), this.settings.maxChallengeAttempts);
    if (!challenge) throw serviceError('UNAUTHENTICATED');
    const user = this.store.userById(challenge.userId);
    if (!user || !user.totp_secret) throw serviceError('UNAUTHENTICATED');
    if (user.disabled) throw serviceError('USER_DISABLED');

    const typed = normalizeDigits(code).trim();
    if (!typed) throw serviceError('VALIDATION', { field: 'code', fields: ['code'] });
    const accepted = /^\d{6}$/.test(typed) ? this.acceptTotp(user, typed) : await this.acceptBackupCode(user, typed);
    if (!accepted) {
      this.store.countChallengeAttempt(challengeHash);
      throw serviceError('WRONG_CREDENTIALS');
    }
    if (!this.store.useChallenge(challengeHash, this.clock.now())) throw serviceError('UNAUTHENTICATED');
    return this.openSession(user, deviceName);
  }

  refreshSession(refreshToken: string): SessionTokens & { user: SessionUser } {
    const tokenHash = hashToken(refreshToken);
    const now = this.clock.now();
    const row = this.store.refreshToken(tokenHash);
    if (!row || row.revokedAt !== null || row.expiresAt <= now) throw serviceError('UNAUTHENTICATED');
    if (row.usedAt !== null || !this.store.useRefreshToken(tokenHash, now)) {
      // A spent refresh token came back: someone holds a copy. End the whole session.
      this.store.revokeSession(row.sessionId, now);
      throw serviceError('UNAUTHENTICATED');
    }
    const user = this.store.userById(row.userId);
    if (!user) throw serviceError('UNAUTHENTICATED');
    if (user.disabled) {
      this.store.revokeSession(row.sessionId, now);
      throw serviceError('USER_DISABLED');
    }
    if (user.must_reset_password) {
      this.store.revokeSession(row.sessionId, now);
      throw serviceError('MUST_RESET_PASSWORD');
    }
    this.store.touchSession(row.sessionId, now);
    return { ...this.issueTokens(row.sessionId), user: sessionUser(user) };
  }

  logout(viewer: Viewer): boolean {
    this.store.revokeSession(viewer.sessionId, this.clock.now());
    return true;
  }

  /** The viewer behind an access token; UNAUTHENTICATED when it is missing, unknown or expired. */
  viewerFromAccessToken(accessToken: string | null): Viewer {
    if (!accessToken) throw serviceError('UNAUTHENTICATED');
    const session = this.store.sessionByAccessToken(hashToken(accessToken), this.clock.now());
    if (!session) throw serviceError('UNAUTHENTICATED');
    const user = this.store.userById(session.userId);
    if (!user) throw serviceError('UNAUTHENTICATED');
    if (user.disabled) throw serviceError('USER_DISABLED');
    return session;
  }

  /** When an access token stops holding (epoch ms), or null for a token the service never issued. */
  accessTokenExpiry(accessToken: string): number | null {
    return this.store.accessTokenExpiry(hashToken(accessToken));
  }

  forgotPassword(companyLogin: string, email: string): boolean {
    const companyId = this.store.companyIdByLogin(required(companyLogin, 'companyLogin'));
    const user = companyId ? this.store.userByEmail(companyId, required(email, 'email')) : null;
    if (user && user.email && !user.disabled) {
      const link = this.link('/auth/reset', this.oneTimeToken(user.id, 'reset', this.settings.resetTokenTtlMinutes * MINUTE));
      this.outbox.email(
        user.email,
        'Set a new Corvane password',
        `Hello ${user.name},\n\nOpen this link to set a new password: ${link}\n\nIf you did not ask for it, ignore this e-mail.`,
        link,
      );
    }
    return true;
  }

  async resetPassword(token: string, newPassword: string): Promise<boolean> {
    const problems = passwordProblems(newPassword);
    if (problems.length > 0) throw serviceError('VALIDATION', { field: 'newPassword', fields: ['newPassword'], rules: problems });
    const passwordHash = await hashPassword(newPassword);
    const now = this.clock.now();
    return this.db.transaction(() => {
      const userId = this.store.spendOneTimeToken(hashToken(token), 'reset', now);
      if (!userId) throw serviceError('NOT_FOUND');
      this.store.setPassword(userId, passwordHash);
      this.store.revokeUserSessions(userId, now);
      this.store.clearFailures(`user:${userId}`);
      return true;
    })();
  }

  validateEmail(token: string): boolean {
    const userId = this.store.spendOneTimeToken(hashToken(token), 'verify', this.clock.now());
    if (!userId) throw serviceError('NOT_FOUND');
    this.store.markEmailVerified(userId, this.clock.nowIso());
    return true;
  }

  resendVerification(companyLogin: string, identifier: string): boolean {
    const companyId = this.store.companyIdByLogin(required(companyLogin, 'companyLogin'));
    const user = companyId ? this.store.userByIdentifier(companyId, required(identifier, 'identifier')) : null;
    if (user && user.email && !user.email_verified_at && !user.disabled) {
      const ttl = this.settings.verifyTokenTtlHours * 60 * MINUTE;
      const link = this.link('/auth/verify', this.oneTimeToken(user.id, 'verify', ttl));
      this.outbox.email(
        user.email,
        'Verify your e-mail address for Corvane',
        `Hello ${user.name},\n\nOpen this link to verify your e-mail address: ${link}`,
        link,
      );
    }
    return true;
  }

  signInWithLink(token: string, deviceName?: string | null): SessionTokens {
    const userId = this.store.spendOneTimeToken(hashToken(token), 'link', this.clock.now());
    const user = userId ? this.store.userById(userId) : null;
    if (!user) throw serviceError('NOT_FOUND');
    if (user.disabled) throw serviceError('USER_DISABLED');
    return this.openSession(user, deviceName);
  }

  /** E-mails a one-time sign-in link to a user, as a clinic owner would have one sent. False when there is no such user. */
  sendLoginLink(companyLogin: string, identifier: string): boolean {
    const companyId = this.store.companyIdByLogin(companyLogin.trim());
    const user = companyId ? this.store.userByIdentifier(companyId, identifier.trim()) : null;
    if (!user || !user.email) return false;
    const link = this.link('/auth/link', this.oneTimeToken(user.id, 'link', this.settings.loginLinkTtlMinutes * MINUTE));
    this.outbox.email(user.email, 'Your Corvane sign-in link', `Hello ${user.name},\n\nOpen this link to sign in: ${link}`, link);
    return true;
  }

  private refuseWhenBlocked(subject: string): void {
    const window = this.settings.loginBlockMinutes * MINUTE;
    const now = this.clock.now();
    const failures = this.store.recentFailures(subject, now - window);
    if (failures.length < this.settings.loginMaxFailures) return;
    // Blocked until enough failures age out of the window to fall below the limit.
    const unblockAt = failures[failures.length - this.settings.loginMaxFailures] + window;
    throw serviceError('LOGIN_BLOCKED', { minutes: Math.max(1, Math.ceil((unblockAt - now) / MINUTE)) });
  }

  /** A password change is owed: the session is refused and a one-time reset token handed over instead. */
  private requirePasswordReset(user: UserRow): never {
    const resetToken = this.oneTimeToken(user.id, 'reset', this.settings.resetTokenTtlMinutes * MINUTE);
    throw serviceError('MUST_RESET_PASSWORD', { resetToken });
  }

  private openSession(user: UserRow, deviceName: string | null | undefined): SessionTokens & { user: SessionUser } {
    if (user.must_reset_password) this.requirePasswordReset(user);
    const tokens = this.db.transaction(() => {
      const sessionId = this.store.createSession(user.id, deviceLabel(deviceName), this.clock.now());
      return this.issueTokens(sessionId);
    })();
    return { ...tokens, user: sessionUser(user) };
  }

  private issueTokens(sessionId: number): SessionTokens {
    const now = this.clock.now();
    const accessToken = newToken();
    const refreshToken = newToken();
    this.store.addAccessToken(sessionId, hashToken(accessToken), now + this.settings.accessTokenTtlSeconds * 1000);
    this.store.addRefreshToken(sessionId, hashToken(refreshToken), now + this.settings.refreshTokenTtlDays * 24 * 60 * MINUTE);
    return { accessToken, refreshToken, expiresIn: this.settings.accessTokenTtlSeconds };
  }

  private acceptTotp(user: UserRow, code: string): boolean {
    const step = matchTotp(base32Decode(user.totp_secret ?? ''), code, this.clock.now());
    // A code is good once: a replay of an accepted step is refused.
    return step !== null && this.store.useTotpStep(user.id, step);
  }

  private async acceptBackupCode(user: UserRow, typed: string): Promise<boolean> {
    const code = normalizeBackupCode(typed);
    for (const candidate of this.store.unusedBackupCodes(user.id)) {
      if (await verifyPassword(code, candidate.code_hash)) return this.store.useBackupCode(candidate.id, this.clock.nowIso());
    }
    return false;
  }

  private oneTimeToken(userId: string, purpose: OneTimePurpose, ttlMs: number): string {
    const token = newToken();
    this.store.addOneTimeToken(hashToken(token), userId, purpose, this.clock.now() + ttlMs);
    return token;
  }

  private link(route: string, token: string): string {
    return `${this.linkBase()}${route}?token=${encodeURIComponent(token)}`;
  }

  private decoy(): Promise<string> {
    this.decoyHash ??= hashPassword(newToken());
    return this.decoyHash;
  }
}

function sessionUser(user: UserRow): SessionUser {
  return { id: user.id, name: user.name, username: user.username };
}
