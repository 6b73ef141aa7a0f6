import type { Migration } from '../../db/migration.js';

// Tables of the patient record. Versions 30 to 39 belong here.
export const PATIENT_RECORD_MIGRATIONS: readonly Migration[] = [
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
