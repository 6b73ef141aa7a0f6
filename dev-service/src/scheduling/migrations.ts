import type { Migration } from '../db/migration.js';

// Scheduling: versions 50 to 59.
export const SCHEDULING_MIGRATIONS: readonly Migration[] = [
  {
    version: 50,
    name: 'branch calendars and appointments',
    sql: `
      -- The clinic's scheduling settings and its SMS balance (credits are added by the vendor, never by the clinic).
      ALTER TABLE companies ADD COLUMN initial_appointment_status TEXT NOT NULL DEFAULT 'PLANNED';
      ALTER TABLE companies ADD COLUMN calendar_slot_minutes INTEGER NOT NULL DEFAULT 15;
      ALTER TABLE companies ADD COLUMN hide_queue INTEGER NOT NULL DEFAULT 0;
      ALTER TABLE companies ADD COLUMN sms_on_appointment INTEGER NOT NULL DEFAULT 1;
      ALTER TABLE companies ADD COLUMN ask_before_sms INTEGER NOT NULL DEFAULT 1;
      ALTER TABLE companies ADD COLUMN sms_credits INTEGER NOT NULL DEFAULT 0;

      -- Appointment types carry a colour; the other kinds leave it null.
      ALTER TABLE company_lists ADD COLUMN color TEXT;

      -- Weekly hours as JSON (see the branch calendar's contract for what a missing weekday means).
      ALTER TABLE branches ADD COLUMN first_day_of_week INTEGER NOT NULL DEFAULT 0;
      ALTER TABLE branches ADD COLUMN opening_hours TEXT NOT NULL DEFAULT '{}';
      ALTER TABLE branches ADD COLUMN breaks TEXT NOT NULL DEFAULT '{}';

      ALTER TABLE users ADD COLUMN color TEXT;

      CREATE TABLE branch_holidays (
        id TEXT PRIMARY KEY,
        branch_id TEXT NOT NULL REFERENCES branches(id),
        name TEXT NOT NULL,
        starts_on TEXT NOT NULL,
        ends_on TEXT NOT NULL,
        deleted_at TEXT
      );
      CREATE INDEX branch_holidays_branch ON branch_holidays (branch_id, starts_on);

      CREATE TABLE rooms (
        id TEXT PRIMARY KEY,
        branch_id TEXT NOT NULL REFERENCES branches(id),
        name TEXT NOT NULL,
        position INTEGER NOT NULL,
        color TEXT,
        is_disabled INTEGER NOT NULL DEFAULT 0,
        deleted_at TEXT
      );
      CREATE INDEX rooms_branch ON rooms (branch_id, position);

      -- A doctor's own hours at a branch (null: whenever the branch is open) and usual appointment length.
      CREATE TABLE doctor_branch_hours (
        user_id TEXT NOT NULL REFERENCES users(id),
        branch_id TEXT NOT NULL REFERENCES branches(id),
        working_hours TEXT,
        default_minutes INTEGER,
        PRIMARY KEY (user_id, branch_id)
      );

      CREATE TABLE time_offs (
        id TEXT PRIMARY KEY,
        user_id TEXT NOT NULL REFERENCES users(id),
        starts_at TEXT NOT NULL,
        ends_at TEXT NOT NULL,
        note TEXT,
        deleted_at TEXT
      );
      CREATE INDEX time_offs_user ON time_offs (user_id, starts_at);

      -- Set when an appointment is moved to the recycle bin; such rows are left out of every list and check.
      CREATE TABLE appointments (
        id TEXT PRIMARY KEY,
        company_id TEXT NOT NULL REFERENCES companies(id),
        branch_id TEXT NOT NULL REFERENCES branches(id),
        patient_id TEXT REFERENCES patients(id),
        doctor_id TEXT NOT NULL REFERENCES users(id),
        room_id TEXT REFERENCES rooms(id),
        type_id TEXT REFERENCES company_lists(id),
        status TEXT NOT NULL,
        starts_at TEXT NOT NULL,
        ends_at TEXT NOT NULL,
        is_urgent INTEGER NOT NULL DEFAULT 0,
        is_online INTEGER NOT NULL DEFAULT 0,
        notify_sms INTEGER NOT NULL DEFAULT 0,
        notify_whatsapp INTEGER NOT NULL DEFAULT 0,
        title TEXT,
        details TEXT,
        alert_note TEXT,
        custom_values TEXT NOT NULL DEFAULT '{}',
        series_id TEXT,
        rebooked_from_id TEXT REFERENCES appointments(id),
        cancel_reason_id TEXT REFERENCES company_lists(id),
        cancel_reason_text TEXT,
        confirmed_at TEXT,
        checked_in_at TEXT,
        started_at TEXT,
        completed_at TEXT,
        canceled_at TEXT,
        created_by TEXT REFERENCES users(id),
        created_at TEXT NOT NULL,
        updated_at TEXT NOT NULL,
        deleted_at TEXT
      );
      CREATE INDEX appointments_branch_start ON appointments (branch_id, starts_at);
      CREATE INDEX appointments_doctor_start ON appointments (doctor_id, starts_at);
      CREATE INDEX appointments_room_start ON appointments (room_id, starts_at);
      CREATE INDEX appointments_patient ON appointments (patient_id, starts_at);
      CREATE INDEX appointments_series ON appointments (series_id);

      CREATE TABLE appointment_assistants (
        appointment_id TEXT NOT NULL REFERENCES appointments(id),
        user_id TEXT NOT NULL REFERENCES users(id),
        position INTEGER NOT NULL,
        PRIMARY KEY (appointment_id, user_id)
      );

      -- Appointments get custom fields of their own.
      CREATE TABLE custom_fields_next (
        id TEXT PRIMARY KEY,
        company_id TEXT NOT NULL REFERENCES companies(id),
        entity TEXT NOT NULL CHECK (entity IN ('PATIENT', 'APPOINTMENT')),
        name TEXT NOT NULL,
        type TEXT NOT NULL CHECK (type IN ('TEXT', 'NUMBER', 'CHOICE', 'DATE')),
        options TEXT NOT NULL DEFAULT '[]',
        is_required INTEGER NOT NULL DEFAULT 0,
        position INTEGER NOT NULL
      );
      INSERT INTO custom_fields_next SELECT id, company_id, entity, name, type, options, is_required, position FROM custom_fields;
      DROP TABLE custom_fields;
      ALTER TABLE custom_fields_next RENAME TO custom_fields;
    `,
  },
];
