// What an edit of a visit sends: only the fields that differ from the visit as it was loaded.

/** Never part of an edit: the branch, the status (changed through the status menu) and the repeat (create only). */
const NEVER_EDITED = new Set(['branchId', 'status', 'repeat']);

/** A value as canonical text: object keys sorted, so `{a, b}` and `{b, a}` compare equal. */
function canonical(value: unknown): string {
  if (value === undefined) return 'undefined';
  if (Array.isArray(value)) return `[${value.map(canonical).join(',')}]`;
  if (value !== null && typeof value === 'object') {
    const entries = Object.entries(value as Record<string, unknown>).sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0));
    return `{${entries.map(([key, each]) => `${JSON.stringify(key)}:${canonical(each)}`).join(',')}}`;
  }
  return JSON.stringify(value);
}

/** The fields of `edited` that differ from `loaded`; empty when nothing changed. */
export function editDifference<T extends object>(loaded: T, edited: T): Partial<T> {
  const difference: Partial<T> = {};
  for (const key of Object.keys(edited) as (keyof T & string)[]) {
    if (NEVER_EDITED.has(key)) continue;
    if (canonical(edited[key]) !== canonical(loaded[key])) difference[key] = edited[key];
  }
  return difference;
}

/** An edit that moves the start is the one that may tell the patient by SMS. */
export function editMovesStart(difference: object): boolean {
  return 'startsAt' in difference;
}
