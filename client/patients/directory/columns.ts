import type { DirectoryList, DirectorySortField } from './directoryTypes';

// The directory table's columns and the user's choice of which to show, kept per clinic and user as a JSON object
// from table id to the columns hidden (`{ "gender": false }`). `{ "*": false }` records "every column shown", which
// differs from having no choice (the defaults).

export const COLUMN_IDS = [
  'patient',
  'fileNumber',
  'phone',
  'gender',
  'age',
  'practitioner',
  'tags',
  'branch',
  'lastVisit',
  'nextVisit',
  'createdAt',
  'dueDate',
  'dueNote',
  'status',
  'review',
] as const;
export type ColumnId = (typeof COLUMN_IDS)[number];

export const COLUMN_SORT: Partial<Record<ColumnId, DirectorySortField>> = {
  patient: 'NAME',
  fileNumber: 'FILE_NUMBER',
  lastVisit: 'LAST_VISIT',
  nextVisit: 'NEXT_VISIT',
  createdAt: 'CREATED_AT',
  dueDate: 'DUE_DATE',
};

/** The patient's name stays: it is the row's link. */
export const FIXED_COLUMN: ColumnId = 'patient';

const BASE: readonly ColumnId[] = [
  'patient', 'fileNumber', 'phone', 'gender', 'age', 'practitioner', 'tags', 'branch', 'lastVisit', 'nextVisit',
  'createdAt', 'dueDate', 'status',
];

/** The list's columns in order: recalls add the recall note after the recall date, pending adds review for approvers. */
export function listColumns(list: DirectoryList, mayApprove: boolean): ColumnId[] {
  const columns = [...BASE];
  if (list === 'recalls') columns.splice(columns.indexOf('dueDate') + 1, 0, 'dueNote');
  if (list === 'pending' && mayApprove) columns.push('review');
  return columns;
}

export type TableId = 'patients' | 'patients-recalls';

export function tableId(list: DirectoryList): TableId {
  return list === 'recalls' ? 'patients-recalls' : 'patients';
}

/** Hidden when the user made no choice. */
export function defaultHidden(table: TableId): ReadonlySet<ColumnId> {
  const hidden: ColumnId[] = ['gender', 'age', 'branch', 'createdAt'];
  if (table === 'patients') hidden.push('dueDate');
  return new Set(hidden);
}

export function columnStorageKey(companyId: string, userId: string): string {
  return `corvane.columns.${companyId}.${userId}`;
}

type StoredChoices = Record<string, Record<string, false>>;

function isChoice(value: unknown): value is Record<string, false> {
  return typeof value === 'object' && value !== null && !Array.isArray(value) && Object.values(value).every((v) => v === false);
}

function readStore(stored: string | null): StoredChoices {
  if (stored === null) return {};
  try {
    const parsed: unknown = JSON.parse(stored);
    return typeof parsed === 'object' && parsed !== null && !Array.isArray(parsed) ? (parsed as StoredChoices) : {};
  } catch {
    return {};
  }
}

/** The columns hidden in a table: the user's stored choice, or the defaults when there is no readable one. */
export function hiddenColumns(stored: string | null, table: TableId): ReadonlySet<ColumnId> {
  const choice: unknown = readStore(stored)[table];
  if (!isChoice(choice)) return defaultHidden(table);
  const known: ReadonlySet<string> = new Set(COLUMN_IDS);
  return new Set(Object.keys(choice).filter((column): column is ColumnId => known.has(column) && column !== FIXED_COLUMN));
}

/** The stored text after the user chose the hidden columns of one table; the other tables' choices stay. */
export function storeHiddenColumns(stored: string | null, table: TableId, hidden: ReadonlySet<ColumnId>): string {
  const choices = readStore(stored);
  const entries = [...hidden].filter((column) => column !== FIXED_COLUMN).map((column) => [column, false] as const);
  choices[table] = entries.length === 0 ? { '*': false } : Object.fromEntries(entries);
  return JSON.stringify(choices);
}
