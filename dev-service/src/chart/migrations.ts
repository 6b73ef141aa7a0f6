import type { Migration } from '../db/migration.js';

// Tables of the dental chart. Versions 40 to 49 belong here.
export const CHART_MIGRATIONS: readonly Migration[] = [
  {
    version: 40,
    name: 'dental chart: dentition, condition catalogue, findings, tooth notes and canal records',
    sql: `
      -- A stored dentition overrides the age rule; primary_teeth is a JSON array of primary codes, ascending.
      CREATE TABLE patient_dentitions (
        patient_id TEXT PRIMARY KEY REFERENCES patients(id),
        dentition TEXT CHECK (dentition IN ('ADULT', 'CHILD', 'MIXED')),
        primary_teeth TEXT NOT NULL DEFAULT '[]'
      );

      -- Conditions every clinic may copy into its own catalogue.
      CREATE TABLE global_conditions (
        id TEXT PRIMARY KEY,
        name TEXT NOT NULL,
        name_ar TEXT,
        code TEXT,
        tooth_effect TEXT NOT NULL
      );

      CREATE TABLE condition_groups (
        id TEXT PRIMARY KEY,
        company_id TEXT NOT NULL REFERENCES companies(id),
        name TEXT NOT NULL,
        name_ar TEXT,
        position INTEGER NOT NULL
      );

      CREATE TABLE conditions (
        id TEXT PRIMARY KEY,
        company_id TEXT NOT NULL REFERENCES companies(id),
        group_id TEXT NOT NULL REFERENCES condition_groups(id),
        name TEXT NOT NULL,
        name_ar TEXT,
        code TEXT,
        color TEXT,
        icon_key TEXT,
        tooth_effect TEXT NOT NULL,
        global_condition_id TEXT REFERENCES global_conditions(id),
        position INTEGER NOT NULL
      );
      CREATE INDEX conditions_group ON conditions (group_id, position);
      CREATE UNIQUE INDEX conditions_global ON conditions (company_id, global_condition_id) WHERE global_condition_id IS NOT NULL;

      -- parts is a JSON array of part codes in the tooth's order; findings recorded together share batch_id.
      CREATE TABLE findings (
        id TEXT PRIMARY KEY,
        company_id TEXT NOT NULL REFERENCES companies(id),
        patient_id TEXT NOT NULL REFERENCES patients(id),
        tooth INTEGER,
        parts TEXT NOT NULL DEFAULT '[]',
        condition_id TEXT NOT NULL REFERENCES conditions(id),
        batch_id TEXT NOT NULL,
        notes TEXT,
        doctor_id TEXT REFERENCES users(id),
        appointment_id TEXT,
        recorded_at TEXT NOT NULL,
        resolved_at TEXT,
        resolved_by_operation_id TEXT,
        created_by TEXT REFERENCES users(id)
      );
      CREATE INDEX findings_patient ON findings (patient_id, tooth, recorded_at);

      CREATE TABLE note_template_groups (
        id TEXT PRIMARY KEY,
        company_id TEXT NOT NULL REFERENCES companies(id),
        name TEXT NOT NULL,
        position INTEGER NOT NULL
      );

      CREATE TABLE note_templates (
        id TEXT PRIMARY KEY,
        group_id TEXT NOT NULL REFERENCES note_template_groups(id),
        name TEXT NOT NULL,
        body TEXT NOT NULL,
        position INTEGER NOT NULL
      );

      CREATE TABLE tooth_notes (
        id TEXT PRIMARY KEY,
        company_id TEXT NOT NULL REFERENCES companies(id),
        patient_id TEXT NOT NULL REFERENCES patients(id),
        tooth INTEGER,
        body TEXT NOT NULL,
        url TEXT,
        starred INTEGER NOT NULL DEFAULT 0,
        doctor_id TEXT REFERENCES users(id),
        appointment_id TEXT,
        operation_id TEXT,
        created_by TEXT REFERENCES users(id),
        created_at TEXT NOT NULL
      );
      CREATE INDEX tooth_notes_patient ON tooth_notes (patient_id, tooth, created_at);

      -- canals is a JSON array of {name, workingLengthMm, referencePoint} in the order sent.
      CREATE TABLE canal_records (
        id TEXT PRIMARY KEY,
        company_id TEXT NOT NULL REFERENCES companies(id),
        patient_id TEXT NOT NULL REFERENCES patients(id),
        tooth INTEGER NOT NULL,
        canals TEXT NOT NULL,
        reference_points TEXT,
        doctor_id TEXT REFERENCES users(id),
        appointment_id TEXT,
        recorded_at TEXT NOT NULL,
        created_by TEXT REFERENCES users(id)
      );
      CREATE INDEX canal_records_patient ON canal_records (patient_id, tooth, recorded_at);
    `,
  },
];
