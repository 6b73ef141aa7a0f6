import type { RequestContext } from '../../context.js';
import { pageRequest, type Page } from '../../lists/paging.js';
import { scopeCondition, scopeParameters } from '../../lists/viewScope.js';
import { normalizeForSearch } from '../normalizeForSearch.js';
import { patientViewScope } from '../patientAccess.js';
import { PATIENT_ROW_SELECT, patientDisplayName, type PatientRecordRow } from '../patientRow.js';

export type DuplicateMatch = 'PHONE' | 'NATIONAL_ID' | 'NAME';

export interface DuplicateGroup {
  key: string;
  matchedOn: DuplicateMatch;
  patients: PatientRecordRow[];
}

const MATCH_ORDER: DuplicateMatch[] = ['PHONE', 'NATIONAL_ID', 'NAME'];

/** What makes two patients the same person, per match; null when the patient has nothing to compare. */
const MATCH_KEYS: Record<DuplicateMatch, (row: PatientRecordRow) => string | null> = {
  PHONE: (row) => row.phone1?.replace(/[\s().-]/g, '') || null,
  NATIONAL_ID: (row) => row.national_id?.replace(/\s/g, '').toUpperCase() || null,
  NAME: (row) => {
    const birthDate = row.birth_date;
    const name = normalizeForSearch(patientDisplayName(row)).replace(/\s+/g, ' ').trim();
    return birthDate && name ? `${name}|${birthDate}` : null;
  },
};

// Inside a group the record most likely to be kept comes first: approved before pending, then the oldest.
function keepFirst(a: PatientRecordRow, b: PatientRecordRow): number {
  return a.is_pending - b.is_pending || (a.created_at < b.created_at ? -1 : a.created_at > b.created_at ? 1 : a.id < b.id ? -1 : 1);
}

/** Groups of two or more patients the caller may see that share a phone, a national ID, or a name and birth date. */
export function findDuplicateGroups(rows: readonly PatientRecordRow[]): DuplicateGroup[] {
  const groups: DuplicateGroup[] = [];
  for (const matchedOn of MATCH_ORDER) {
    const byKey = new Map<string, PatientRecordRow[]>();
    for (const row of rows) {
      const key = MATCH_KEYS[matchedOn](row);
      if (key === null) continue;
      byKey.set(key, [...(byKey.get(key) ?? []), row]);
    }
    const found = [...byKey]
      .filter(([, members]) => members.length > 1)
      .map(([key, members]) => ({ key: `${matchedOn}:${key}`, matchedOn, patients: members.sort(keepFirst) }));
    // Newest duplicates first: that is where a double registration has just happened.
    found.sort((a, b) => {
      const newest = (group: DuplicateGroup) => group.patients.reduce((at, row) => (row.created_at > at ? row.created_at : at), '');
      return newest(a) > newest(b) ? -1 : newest(a) < newest(b) ? 1 : a.key < b.key ? -1 : 1;
    });
    groups.push(...found);
  }
  return groups;
}

export function duplicatePatientGroups(
  _: unknown,
  args: { page?: { page?: number | null; pageSize?: number | null } | null },
  context: RequestContext,
): Page<DuplicateGroup> {
  const { db } = context.services;
  const scope = patientViewScope(db, context.viewer().userId);
  const page = pageRequest(args.page);
  // Only patients that have something another could share are read.
  const rows = db
    .prepare(
      `${PATIENT_ROW_SELECT} WHERE ${scopeCondition('p', scope)} AND p.deleted_at IS NULL
         AND (p.phone1 IS NOT NULL OR p.national_id IS NOT NULL OR p.birth_date IS NOT NULL)`,
    )
    .all(scopeParameters(scope)) as PatientRecordRow[];
  const groups = findDuplicateGroups(rows);
  return { items: groups.slice(page.offset, page.offset + page.pageSize), total: groups.length, page: page.page, pageSize: page.pageSize };
}
