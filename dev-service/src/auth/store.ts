import type { Db } from '../db/database.js';
import { prepared } from '../db/statements.js';

export interface UserRow {
  id: string;
  company_id: string;
  group_id: string;
  username: string;
  email: string | null;
  name: string;
  password_hash: string;
  disabled: number;
  must_reset_password: number;
  email_verified_at: string | null;
  totp_secret: string | null;
  totp_last_step: number | null;
}

export interface SessionTokens {
  accessToken: string;
  refreshToken: string;
  expiresIn: number;
}

export type OneTimePurpose = 'reset' | 'verify' | 'link';

/** The SQL behind sign-in: users, failures, sessions and their tokens, challenges and one-time tokens. */
export class AuthStore {
  constructor(private readonly db: Db) {}

  accessTokenExpiry(tokenHash: string): number | null {
    const row = prepared<[string], { expiresAt: number }>(this.db, 'SELECT expires_at AS expiresAt FROM access_tokens WHERE token_hash = ?').get(tokenHash);
    return row?.expiresAt ?? null;
  }

  companyIdByLogin(login: string): string | null {
    const row = prepared(this.db, 'SELECT id FROM companies WHERE login_name = ?').get(login) as { id: string } | undefined;
    return row?.id ?? null;
  }

  userByIdentifier(companyId: string, identifier: string): UserRow | null {
    const row = prepared(this.db, 'SELECT * FROM users WHERE company_id = ? AND (username = ? OR email = ?)')
      .get(companyId, identifier, identifier) as UserRow | undefined;
    return row ?? null;
  }

  userByEmail(companyId: string, email: string): UserRow | null {
    const row = prepared(this.db, 'SELECT * FROM users WHERE company_id = ? AND email = ?').get(companyId, email) as
      | UserRow
      | undefined;
    return row ?? null;
  }

  userById(id: string): UserRow | null {
    return (prepared(this.db, 'SELECT * FROM users WHERE id = ?').get(id) as UserRow | undefined) ?? null;
  }

  recentFailures(subject: string, since: number): number[] {
    return (
      prepared(this.db, 'SELECT failed_at FROM sign_in_failures WHERE subject = ? AND failed_at > ? ORDER BY failed_at')
        .all(subject, since) as { failed_at: number }[]
    ).map((row) => row.failed_at);
  }

  recordFailure(subject: string, at: number): void {
    prepared(this.db, 'INSERT INTO sign_in_failures (subject, failed_at) VALUES (?, ?)').run(subject, at);
  }

  clearFailures(subject: string): void {
    prepared(this.db, 'DELETE FROM sign_in_failures WHERE subject = ?').run(subject);
  }

  createSession(userId: string, deviceName: string, now: number): number {
    const result = prepared(this.db, 'INSERT INTO sessions (user_id, device_name, created_at, last_used_at) VALUES (?, ?, ?, ?)')
      .run(userId, deviceName, now, now);
    return Number(result.lastInsertRowid);
  }

  addAccessToken(sessionId: number, tokenHash: string, expiresAt: number): void {
    prepared(this.db, 'INSERT INTO access_tokens (token_hash, session_id, expires_at) VALUES (?, ?, ?)')
      .run(tokenHash, sessionId, expiresAt);
  }

  addRefreshToken(sessionId: number, tokenHash: string, expiresAt: number): void {
    prepared(this.db, 'INSERT INTO refresh_tokens (token_hash, session_id, expires_at) VALUES (?, ?, ?)')
      .run(tokenHash, sessionId, expiresAt);
  }

  /** The live session an access token belongs to, with its user, or null. */
  sessionByAccessToken(tokenHash: string, now: number): { sessionId: number; userId: string } | null {
    const row = prepared(this.db, `SELECT s.id AS sessionId, s.user_id AS userId FROM access_tokens a JOIN sessions s ON s.id = a.session_id
         WHERE a.token_hash = ? AND a.expires_at > ? AND s.revoked_at IS NULL`)
      .get(tokenHash, now) as { sessionId: number; userId: string } | undefined;
    return row ?? null;
  }

  refreshToken(tokenHash: string):
    | { sessionId: number; userId: string; expiresAt: number; usedAt: number | null; revokedAt: number | null }
    | null {
    const row = prepared(this.db, `SELECT r.session_id AS sessionId, s.user_id AS userId, r.expires_at AS expiresAt, r.used_at AS usedAt,
                s.revoked_at AS revokedAt
         FROM refresh_tokens r JOIN sessions s ON s.id = r.session_id WHERE r.token_hash = ?`)
      .get(tokenHash) as ReturnType<AuthStore['refreshToken']> | undefined;
    return row ?? null;
  }

  /** Marks a refresh token used; false when it already was (a concurrent or repeated use). */
  useRefreshToken(tokenHash: string, now: number): boolean {
    return (
      prepared(this.db, 'UPDATE refresh_tokens SET used_at = ? WHERE token_hash = ? AND used_at IS NULL').run(now, tokenHash)
        .changes === 1
    );
  }

  touchSession(sessionId: number, now: number): void {
    prepared(this.db, 'UPDATE sessions SET last_used_at = ? WHERE id = ?').run(now, sessionId);
  }

  revokeSession(sessionId: number, now: number): void {
    prepared(this.db, 'UPDATE sessions SET revoked_at = ? WHERE id = ? AND revoked_at IS NULL').run(now, sessionId);
    prepared(this.db, 'DELETE FROM access_tokens WHERE session_id = ?').run(sessionId);
  }

  revokeUserSessions(userId: string, now: number): void {
    const ids = prepared(this.db, 'SELECT id FROM sessions WHERE user_id = ? AND revoked_at IS NULL').all(userId) as {
      id: number;
    }[];
    for (const { id } of ids) this.revokeSession(id, now);
  }

  addChallenge(tokenHash: string, userId: string, expiresAt: number): void {
    prepared(this.db, 'INSERT INTO two_factor_challenges (token_hash, user_id, expires_at) VALUES (?, ?, ?)')
      .run(tokenHash, userId, expiresAt);
  }

  /** The open challenge of this hash: not expired, not used, attempts left. */
  openChallenge(tokenHash: string, now: number, maxAttempts: number): { userId: string } | null {
    const row = prepared(this.db, `SELECT user_id AS userId FROM two_factor_challenges
         WHERE token_hash = ? AND expires_at > ? AND used_at IS NULL AND attempts < ?`)
      .get(tokenHash, now, maxAttempts) as { userId: string } | undefined;
    return row ?? null;
  }

  countChallengeAttempt(tokenHash: string): void {
    prepared(this.db, 'UPDATE two_factor_challenges SET attempts = attempts + 1 WHERE token_hash = ?').run(tokenHash);
  }

  useChallenge(tokenHash: string, now: number): boolean {
    return (
      prepared(this.db, 'UPDATE two_factor_challenges SET used_at = ? WHERE token_hash = ? AND used_at IS NULL')
        .run(now, tokenHash).changes === 1
    );
  }

  /** Records the time step of an accepted code; false when that step (or a later one) was already used. */
  useTotpStep(userId: string, step: number): boolean {
    return (
      prepared(this.db, 'UPDATE users SET totp_last_step = ? WHERE id = ? AND (totp_last_step IS NULL OR totp_last_step < ?)')
        .run(step, userId, step).changes === 1
    );
  }

  unusedBackupCodes(userId: string): { id: number; code_hash: string }[] {
    return prepared(this.db, 'SELECT id, code_hash FROM backup_codes WHERE user_id = ? AND used_at IS NULL ORDER BY id')
      .all(userId) as { id: number; code_hash: string }[];
  }

  useBackupCode(id: number, nowIso: string): boolean {
    return (
      prepared(this.db, 'UPDATE backup_codes SET used_at = ? WHERE id = ? AND used_at IS NULL').run(nowIso, id).changes === 1
    );
  }

  addOneTimeToken(tokenHash: string, userId: string, purpose: OneTimePurpose, expiresAt: number): void {
    prepared(this.db, 'INSERT INTO one_time_tokens (token_hash, user_id, purpose, expires_at) VALUES (?, ?, ?, ?)')
      .run(tokenHash, userId, purpose, expiresAt);
  }

  /** Spends a one-time token of the purpose; the user it was for, or null when unknown, expired or spent. */
  spendOneTimeToken(tokenHash: string, purpose: OneTimePurpose, now: number): string | null {
    const row = prepared(this.db, `UPDATE one_time_tokens SET used_at = ?
         WHERE token_hash = ? AND purpose = ? AND expires_at > ? AND used_at IS NULL RETURNING user_id AS userId`)
      .get(now, tokenHash, purpose, now) as { userId: string } | undefined;
    return row?.userId ?? null;
  }

  setPassword(userId: string, passwordHash: string): void {
    prepared(this.db, 'UPDATE users SET password_hash = ?, must_reset_password = 0 WHERE id = ?').run(passwordHash, userId);
  }

  markEmailVerified(userId: string, nowIso: string): void {
    prepared(this.db, 'UPDATE users SET email_verified_at = COALESCE(email_verified_at, ?) WHERE id = ?')
      .run(nowIso, userId);
  }
}
