// Every migration, the core tables (clinics, users and sessions, and the first patients, invoices and
// notifications) here, each domain's from its folder. Versions 1 to 9 are the core's.
import { CHART_MIGRATIONS } from '../chart/migrations.js';
import { PATIENT_MIGRATIONS } from '../patients/migrations.js';
import { SCHEDULING_MIGRATIONS } from '../scheduling/migrations.js';
import type { Migration } from './migration.js';

const CORE_MIGRATIONS: readonly Migration[] = [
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
  {
    version: 2,
    name: 'patients and invoices',
    sql: `
      CREATE TABLE patients (
        id TEXT PRIMARY KEY,
        company_id TEXT NOT NULL REFERENCES companies(id),
        branch_id TEXT NOT NULL REFERENCES branches(id),
        first_name TEXT,
        last_name TEXT,
        first_name_en TEXT,
        last_name_en TEXT,
        file_number INTEGER NOT NULL DEFAULT 0 CHECK (file_number >= 0),
        phone1 TEXT,
        gender TEXT CHECK (gender IN ('MALE', 'FEMALE')),
        is_pending INTEGER NOT NULL DEFAULT 0,
        is_disabled INTEGER NOT NULL DEFAULT 0,
        -- Names, file number and phone digits in their search form, written with the row.
        search_text TEXT NOT NULL,
        created_by TEXT REFERENCES users(id),
        created_at TEXT NOT NULL
      );
      CREATE INDEX patients_company_created ON patients (company_id, created_at, id);
      CREATE INDEX patients_created_by ON patients (created_by, created_at);
      CREATE UNIQUE INDEX patients_file_number ON patients (company_id, file_number) WHERE file_number > 0;

      CREATE TABLE invoices (
        id TEXT PRIMARY KEY,
        company_id TEXT NOT NULL REFERENCES companies(id),
        branch_id TEXT NOT NULL REFERENCES branches(id),
        patient_id TEXT NOT NULL REFERENCES patients(id),
        number INTEGER NOT NULL CHECK (number > 0),
        issued_at TEXT NOT NULL,
        created_by TEXT REFERENCES users(id),
        created_at TEXT NOT NULL,
        UNIQUE (company_id, number)
      );
      CREATE INDEX invoices_patient ON invoices (patient_id);
      CREATE INDEX invoices_created_by ON invoices (created_by);
    `,
  },
  {
    version: 3,
    name: 'notifications and their settings',
    sql: `
      CREATE TABLE notifications (
        id TEXT PRIMARY KEY,
        user_id TEXT NOT NULL REFERENCES users(id),
        category TEXT NOT NULL,
        title_key TEXT NOT NULL,
        params TEXT NOT NULL,
        entity_type TEXT,
        entity_id TEXT,
        seen_at TEXT,
        created_at TEXT NOT NULL
      );
      CREATE INDEX notifications_user ON notifications (user_id, created_at);

      CREATE TABLE notification_settings (
        user_id TEXT NOT NULL REFERENCES users(id),
        category TEXT NOT NULL,
        in_app INTEGER NOT NULL,
        push INTEGER NOT NULL,
        PRIMARY KEY (user_id, category)
      );
    `,
  },
];

export const MIGRATIONS: readonly Migration[] = [
  ...CORE_MIGRATIONS,
  ...PATIENT_MIGRATIONS,
  ...CHART_MIGRATIONS,
  ...SCHEDULING_MIGRATIONS,
];
