import type { Migration } from '../../db/migrations.js';

// Tables of the patient record. Versions 30 to 39 belong here.
export const PATIENT_RECORD_MIGRATIONS: readonly Migration[] = [];
