import type { Migration } from '../../db/migration.js';

// Tables of creating and editing patients. Versions 20 to 29 belong here.
export const PATIENT_FORM_MIGRATIONS: readonly Migration[] = [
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
];
