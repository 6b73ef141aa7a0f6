import type { Migration } from '../../db/migrations.js';

// Tables of merges, duplicates and bulk changes. Versions 10 to 19 belong here.
export const PATIENT_DIRECTORY_MIGRATIONS: readonly Migration[] = [];
