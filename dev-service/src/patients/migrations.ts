import type { Migration } from '../db/migration.js';

// The patients domain: version 4 (the full record, the clinic's patient settings, tags, editable lists, doctors and
// the change log every write appends to), then versions 10 to 39.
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
  // Merges, duplicates and bulk changes: versions 10 to 19.
  {
    version: 10,
    name: 'patient merges and directory indexes',
    sql: `
      -- A request to fold the source patient into the target; completing it moves the source to the recycle bin.
      CREATE TABLE patient_merges (
        id TEXT PRIMARY KEY,
        company_id TEXT NOT NULL REFERENCES companies(id),
        source_id TEXT NOT NULL REFERENCES patients(id),
        target_id TEXT NOT NULL REFERENCES patients(id),
        status TEXT NOT NULL CHECK (status IN ('PENDING', 'COMPLETED', 'CANCELED')),
        requested_by TEXT REFERENCES users(id),
        created_at TEXT NOT NULL,
        settled_by TEXT REFERENCES users(id),
        settled_at TEXT,
        CHECK (source_id <> target_id)
      );
      CREATE INDEX patient_merges_list ON patient_merges (company_id, status, created_at);
      CREATE INDEX patient_merges_source ON patient_merges (source_id, status);
      CREATE INDEX patient_merges_target ON patient_merges (target_id, status);

      CREATE INDEX patients_phone1 ON patients (company_id, phone1) WHERE phone1 IS NOT NULL;
      CREATE INDEX patients_national_id ON patients (company_id, national_id) WHERE national_id IS NOT NULL;
      CREATE INDEX patients_due_date ON patients (company_id, due_date) WHERE due_date IS NOT NULL;
      CREATE INDEX patients_practitioner ON patients (practitioner_id);
    `,
  },
  {
    version: 11,
    name: 'patient search index',
    sql: `
      -- Holds every column of the list's usual conditions, so that counting the matches of a search reads this index
      -- instead of whole rows.
      CREATE INDEX patients_search ON patients
        (company_id, search_text, branch_id, deleted_at, is_disabled, is_pending, created_by, created_at);
    `,
  },
  {
    version: 12,
    name: 'patient sort indexes',
    // In the list's order (the patient list's sort keys), so that a sorted first page is read from the index instead of
    // sorting every patient: the name both ways, each other key in the direction people mostly use it.
    sql: `
      CREATE INDEX patients_sort_name ON patients (company_id, (CASE
        WHEN trim(coalesce(first_name, '') || ' ' || coalesce(last_name, '')) <> ''
        THEN trim(coalesce(first_name, '') || ' ' || coalesce(last_name, ''))
        ELSE trim(coalesce(first_name_en, '') || ' ' || coalesce(last_name_en, '')) END) COLLATE NOCASE);
      CREATE INDEX patients_sort_file_number ON patients (company_id, file_number = 0, file_number);
      CREATE INDEX patients_sort_due_date ON patients (company_id, due_date IS NULL, due_date);
      CREATE INDEX patients_sort_last_visit ON patients (company_id, last_appointment_at IS NULL, last_appointment_at DESC);
      CREATE INDEX patients_sort_next_visit ON patients (company_id, next_appointment_at IS NULL, next_appointment_at);
    `,
  },
  // Creating and editing patients: versions 20 to 29.
  {
    version: 20,
    name: 'custom fields and price lists',
    sql: `
      -- Fields a clinic adds to a record type; options is a JSON list of texts for CHOICE fields.
      CREATE TABLE custom_fields (
        id TEXT PRIMARY KEY,
        company_id TEXT NOT NULL REFERENCES companies(id),
        entity TEXT NOT NULL CHECK (entity IN ('PATIENT')),
        name TEXT NOT NULL,
        type TEXT NOT NULL CHECK (type IN ('TEXT', 'NUMBER', 'CHOICE', 'DATE')),
        options TEXT NOT NULL DEFAULT '[]',
        is_required INTEGER NOT NULL DEFAULT 0,
        position INTEGER NOT NULL
      );

      CREATE TABLE price_lists (
        id TEXT PRIMARY KEY,
        company_id TEXT NOT NULL REFERENCES companies(id),
        name TEXT NOT NULL,
        position INTEGER NOT NULL
      );

      -- The branches that offer a price list.
      CREATE TABLE price_list_branches (
        price_list_id TEXT NOT NULL REFERENCES price_lists(id),
        branch_id TEXT NOT NULL REFERENCES branches(id),
        PRIMARY KEY (price_list_id, branch_id)
      );
    `,
  },
  {
    version: 21,
    name: 'patient map position',
    sql: `
      -- Where the patient lives on the map, as the form and the import may send it.
      ALTER TABLE patients ADD COLUMN lat REAL;
      ALTER TABLE patients ADD COLUMN lng REAL;
    `,
  },
  // The patient record: versions 30 to 39.
  {
    version: 30,
    name: 'family links and online registrations',
    sql: `
      -- relation is the relative's relation to the patient who made the link.
      CREATE TABLE patient_family (
        id TEXT PRIMARY KEY,
        company_id TEXT NOT NULL REFERENCES companies(id),
        patient_id TEXT NOT NULL REFERENCES patients(id),
        relative_id TEXT NOT NULL REFERENCES patients(id),
        relation TEXT NOT NULL CHECK (relation IN ('FATHER', 'MOTHER', 'SON', 'DAUGHTER', 'HUSBAND', 'WIFE', 'BROTHER',
          'SISTER', 'GRANDPARENT', 'GRANDCHILD', 'GUARDIAN', 'OTHER')),
        is_primary INTEGER NOT NULL DEFAULT 0,
        created_by TEXT REFERENCES users(id),
        created_at TEXT NOT NULL,
        CHECK (patient_id <> relative_id)
      );
      CREATE INDEX patient_family_patient ON patient_family (patient_id);
      CREATE INDEX patient_family_relative ON patient_family (relative_id);

      -- How a patient who registered online reached the registration.
      CREATE TABLE patient_self_registrations (
        patient_id TEXT PRIMARY KEY REFERENCES patients(id),
        registered_at TEXT NOT NULL,
        link_kind TEXT CHECK (link_kind IN ('COMPANY_REGISTRATION', 'PATIENT_LINK', 'APPOINTMENT')),
        link_name TEXT,
        appointment_id TEXT
      );
    `,
  },
];
