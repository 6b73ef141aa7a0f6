import type { Migration } from '../../db/migrations.js';

// Tables of creating and editing patients. Versions 20 to 29 belong here.
export const PATIENT_FORM_MIGRATIONS: readonly Migration[] = [];
