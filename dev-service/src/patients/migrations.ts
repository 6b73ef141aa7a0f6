import type { Migration } from '../db/migration.js';

// The patient's full record, the clinic's patient settings, tags, editable lists, doctors and the change log that
// every patient write appends to.
export const PATIENT_MIGRATIONS: readonly Migration[] = [
  {
    version: 4,
    name: 'patient details, tags, clinic lists and change log',
    sql: `
      ALTER TABLE companies ADD COLUMN country TEXT;
      ALTER TABLE companies ADD COLUMN tax_percent TEXT NOT NULL DEFAULT '0';
      ALTER TABLE companies ADD COLUMN allow_delete INTEGER NOT NULL DEFAULT 1;
      ALTER TABLE companies ADD COLUMN required_patient_fields TEXT NOT NULL DEFAULT '["firstName","phone1"]';
      ALTER TABLE companies ADD COLUMN allow_temporary_patients INTEGER NOT NULL DEFAULT 0;
      ALTER TABLE companies ADD COLUMN chart_notation TEXT NOT NULL DEFAULT 'FDI'
        CHECK (chart_notation IN ('FDI', 'UNIVERSAL', 'PALMER'));
      ALTER TABLE companies ADD COLUMN chart_child_teeth INTEGER NOT NULL DEFAULT 1;

      -- Staff who treat patients; they appear on the calendars of the branches they work in.
      ALTER TABLE users ADD COLUMN is_doctor INTEGER NOT NULL DEFAULT 0;

      ALTER TABLE patients ADD COLUMN title TEXT;
      ALTER TABLE patients ADD COLUMN birth_date TEXT;
      ALTER TABLE patients ADD COLUMN birth_month INTEGER;
      ALTER TABLE patients ADD COLUMN birth_day INTEGER;
      ALTER TABLE patients ADD COLUMN marital_status TEXT;
      ALTER TABLE patients ADD COLUMN national_id TEXT;
      ALTER TABLE patients ADD COLUMN id_type TEXT;
      ALTER TABLE patients ADD COLUMN nationality TEXT;
      ALTER TABLE patients ADD COLUMN job TEXT;
      ALTER TABLE patients ADD COLUMN phone1_valid INTEGER NOT NULL DEFAULT 1;
      ALTER TABLE patients ADD COLUMN phone2 TEXT;
      ALTER TABLE patients ADD COLUMN phone2_valid INTEGER NOT NULL DEFAULT 1;
      ALTER TABLE patients ADD COLUMN email TEXT;
      ALTER TABLE patients ADD COLUMN address TEXT;
      ALTER TABLE patients ADD COLUMN country TEXT;
      ALTER TABLE patients ADD COLUMN state TEXT;
      ALTER TABLE patients ADD COLUMN emergency_name TEXT;
      ALTER TABLE patients ADD COLUMN emergency_phones TEXT NOT NULL DEFAULT '[]';
      ALTER TABLE patients ADD COLUMN emergency_address TEXT;
      ALTER TABLE patients ADD COLUMN emergency_relation TEXT;
      ALTER TABLE patients ADD COLUMN tax_percent TEXT;
      ALTER TABLE patients ADD COLUMN referral_sub_source TEXT;
      ALTER TABLE patients ADD COLUMN referral_details TEXT;
      ALTER TABLE patients ADD COLUMN custom_id TEXT;
      ALTER TABLE patients ADD COLUMN reference_id TEXT;
      ALTER TABLE patients ADD COLUMN language TEXT;
      ALTER TABLE patients ADD COLUMN custom_values TEXT NOT NULL DEFAULT '{}';
      ALTER TABLE patients ADD COLUMN disabled_at TEXT;
      ALTER TABLE patients ADD COLUMN due_date TEXT;
      ALTER TABLE patients ADD COLUMN due_note TEXT;
      ALTER TABLE patients ADD COLUMN updated_at TEXT;
      ALTER TABLE patients ADD COLUMN last_appointment_at TEXT;
      ALTER TABLE patients ADD COLUMN next_appointment_at TEXT;
      ALTER TABLE patients ADD COLUMN practitioner_id TEXT REFERENCES users(id);
      ALTER TABLE patients ADD COLUMN referral_source_id TEXT;
      ALTER TABLE patients ADD COLUMN referred_by_user_id TEXT REFERENCES users(id);
      ALTER TABLE patients ADD COLUMN referred_by_patient_id TEXT;
      ALTER TABLE patients ADD COLUMN price_list_id TEXT;
      -- Set when the patient is moved to the recycle bin; such rows are left out of every list and lookup.
      ALTER TABLE patients ADD COLUMN deleted_at TEXT;
      CREATE INDEX patients_company_branch ON patients (company_id, branch_id, created_at);
      CREATE UNIQUE INDEX patients_custom_id ON patients (company_id, custom_id) WHERE custom_id IS NOT NULL;

      CREATE TABLE tags (
        id TEXT PRIMARY KEY,
        company_id TEXT NOT NULL REFERENCES companies(id),
        name TEXT NOT NULL,
        color TEXT NOT NULL,
        position INTEGER NOT NULL
      );

      CREATE TABLE patient_tags (
        patient_id TEXT NOT NULL REFERENCES patients(id),
        tag_id TEXT NOT NULL REFERENCES tags(id),
        PRIMARY KEY (patient_id, tag_id)
      );
      CREATE INDEX patient_tags_tag ON patient_tags (tag_id);

      -- The clinic's editable lists, by kind (REFERRAL_SOURCE and later ones).
      CREATE TABLE company_lists (
        id TEXT PRIMARY KEY,
        company_id TEXT NOT NULL REFERENCES companies(id),
        kind TEXT NOT NULL,
        value TEXT NOT NULL,
        position INTEGER NOT NULL
      );

      -- What changed in each write, per record: changes is a JSON object from field name to {from, to}.
      CREATE TABLE user_actions (
        id INTEGER PRIMARY KEY,
        company_id TEXT NOT NULL REFERENCES companies(id),
        entity_type TEXT NOT NULL,
        entity_id TEXT NOT NULL,
        action TEXT NOT NULL CHECK (action IN ('CREATE', 'UPDATE', 'DELETE', 'RESTORE', 'STATUS_CHANGE')),
        changes TEXT NOT NULL,
        user_id TEXT REFERENCES users(id),
        created_at TEXT NOT NULL
      );
      CREATE INDEX user_actions_entity ON user_actions (entity_type, entity_id, id);
    `,
  },
];
