import type { Migration } from '../../db/migration.js';

// Tables of merges, duplicates and bulk changes. Versions 10 to 19 belong here.
export const PATIENT_DIRECTORY_MIGRATIONS: readonly Migration[] = [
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
];
