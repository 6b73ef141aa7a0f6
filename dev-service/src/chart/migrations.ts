import type { Migration } from '../db/migrations.js';

// Tables of the dental chart. Versions 40 to 49 belong here.
export const CHART_MIGRATIONS: readonly Migration[] = [];
