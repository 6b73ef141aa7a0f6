// Numbered schema migrations. Append new ones; never edit one that has shipped.
export interface Migration {
  version: number;
  name: string;
  sql: string;
}

export const MIGRATIONS: readonly Migration[] = [
  {
    version: 1,
    name: 'clinics, users and sessions',
    sql: `
      CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);

      CREATE TABLE companies (
        id TEXT PRIMARY KEY,
        login_name TEXT NOT NULL UNIQUE COLLATE NOCASE,
        name TEXT NOT NULL,
        name_ar TEXT NOT NULL,
        currency TEXT NOT NULL,
        time_zone TEXT NOT NULL,
        brand_color TEXT,
        brand_text_color TEXT,
        messaging_available INTEGER NOT NULL DEFAULT 1
      );

      CREATE TABLE branches (
        id TEXT PRIMARY KEY,
        company_id TEXT NOT NULL REFERENCES companies(id),
        name TEXT NOT NULL,
        name_ar TEXT NOT NULL,
        position INTEGER NOT NULL
      );

      CREATE TABLE groups (
        id TEXT PRIMARY KEY,
        company_id TEXT NOT NULL REFERENCES companies(id),
        name TEXT NOT NULL,
        name_ar TEXT NOT NULL,
        hide_dashboard_dates INTEGER NOT NULL DEFAULT 0
      );

      CREATE TABLE group_permissions (
        group_id TEXT NOT NULL REFERENCES groups(id),
        permission TEXT NOT NULL,
        PRIMARY KEY (group_id, permission)
      );

      CREATE TABLE users (
        id TEXT PRIMARY KEY,
        company_id TEXT NOT NULL REFERENCES companies(id),
        group_id TEXT NOT NULL REFERENCES groups(id),
        username TEXT NOT NULL COLLATE NOCASE,
        email TEXT COLLATE NOCASE,
        name TEXT NOT NULL,
        name_ar TEXT NOT NULL,
        password_hash TEXT NOT NULL,
        is_owner INTEGER NOT NULL DEFAULT 0,
        hide_analytics INTEGER NOT NULL DEFAULT 0,
        disabled INTEGER NOT NULL DEFAULT 0,
        must_reset_password INTEGER NOT NULL DEFAULT 0,
        email_verified_at TEXT,
        totp_secret TEXT,
        totp_last_step INTEGER,
        created_at TEXT NOT NULL,
        UNIQUE (company_id, username),
        UNIQUE (company_id, email)
      );

      CREATE TABLE user_branches (
        user_id TEXT NOT NULL REFERENCES users(id),
        branch_id TEXT NOT NULL REFERENCES branches(id),
        PRIMARY KEY (user_id, branch_id)
      );

      CREATE TABLE backup_codes (
        id INTEGER PRIMARY KEY,
        user_id TEXT NOT NULL REFERENCES users(id),
        code_hash TEXT NOT NULL,
        used_at TEXT
      );

      CREATE TABLE sign_in_failures (
        subject TEXT NOT NULL,
        failed_at INTEGER NOT NULL
      );
      CREATE INDEX sign_in_failures_subject ON sign_in_failures (subject, failed_at);

      CREATE TABLE sessions (
        id INTEGER PRIMARY KEY,
        user_id TEXT NOT NULL REFERENCES users(id),
        device_name TEXT NOT NULL,
        created_at INTEGER NOT NULL,
        last_used_at INTEGER NOT NULL,
        revoked_at INTEGER
      );

      CREATE TABLE access_tokens (
        token_hash TEXT PRIMARY KEY,
        session_id INTEGER NOT NULL REFERENCES sessions(id),
        expires_at INTEGER NOT NULL
      );

      CREATE TABLE refresh_tokens (
        token_hash TEXT PRIMARY KEY,
        session_id INTEGER NOT NULL REFERENCES sessions(id),
        expires_at INTEGER NOT NULL,
        used_at INTEGER
      );

      CREATE TABLE two_factor_challenges (
        token_hash TEXT PRIMARY KEY,
        user_id TEXT NOT NULL REFERENCES users(id),
        expires_at INTEGER NOT NULL,
        attempts INTEGER NOT NULL DEFAULT 0,
        used_at INTEGER
      );

      CREATE TABLE one_time_tokens (
        token_hash TEXT PRIMARY KEY,
        user_id TEXT NOT NULL REFERENCES users(id),
        purpose TEXT NOT NULL CHECK (purpose IN ('reset', 'verify', 'link')),
        expires_at INTEGER NOT NULL,
        used_at INTEGER
      );

      CREATE TABLE outbox (
        id INTEGER PRIMARY KEY,
        kind TEXT NOT NULL CHECK (kind IN ('email', 'sms')),
        recipient TEXT NOT NULL,
        subject TEXT,
        body TEXT NOT NULL,
        link TEXT,
        created_at TEXT NOT NULL
      );

      CREATE TABLE idempotency_keys (
        scope TEXT NOT NULL,
        key TEXT NOT NULL,
        request_hash TEXT NOT NULL,
        response TEXT NOT NULL,
        created_at TEXT NOT NULL,
        PRIMARY KEY (scope, key)
      );
    `,
  },
];
