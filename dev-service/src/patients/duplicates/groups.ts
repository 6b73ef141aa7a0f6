import { normalizeForSearch } from '@corvane/search-text';
import type { QueryResolvers } from '../../generated/graphql.js';
import { pageRequest } from '../../lists/paging.js';
import { scopeCondition, scopeParameters } from '../../access/viewScope.js';
import { patientScope } from '../access.js';
import { loadAnyPatientRow, patientDisplayName, type PatientRecordRow } from '../row.js';
import { MATCH_ORDER, type DuplicateMatch } from './match.js';

/** The columns duplicates are found by; whole rows are read only for the groups of the page asked for. */
export type DuplicateCandidate = Pick<
  PatientRecordRow,
  'id' | 'first_name' | 'last_name' | 'first_name_en' | 'last_name_en' | 'phone1' | 'national_id' | 'birth_date' | 'is_pending' | 'created_at'
>;

interface CandidateGroup {
  key: string;
  matchedOn: DuplicateMatch;
  patients: DuplicateCandidate[];
}

/** What makes two patients the same person, per match; null when the patient has nothing to compare. */
const MATCH_KEYS: Record<DuplicateMatch, (row: DuplicateCandidate) => string | null> = {
  PHONE: (row) => row.phone1?.replace(/[\s().-]/g, '') || null,
  NATIONAL_ID: (row) => row.national_id?.replace(/\s/g, '').toUpperCase() || null,
  NAME: (row) => {
    if (!row.birth_date) return null;
    const name = normalizeForSearch(patientDisplayName(row)).replace(/\s+/g, ' ').trim();
    return name ? `${name}|${row.birth_date}` : null;
  },
};

// Inside a group the record most likely to be kept comes first: approved before pending, then the oldest.
function keepFirst(a: DuplicateCandidate, b: DuplicateCandidate): number {
  return a.is_pending - b.is_pending || (a.created_at < b.created_at ? -1 : a.created_at > b.created_at ? 1 : a.id < b.id ? -1 : 1);
}

const newest = (group: CandidateGroup) => group.patients.reduce((at, row) => (row.created_at > at ? row.created_at : at), '');

/** Groups of two or more patients that share a phone, a national ID, or a name and birth date. */
export function findDuplicateGroups(rows: readonly DuplicateCandidate[]): CandidateGroup[] {
  const groups: CandidateGroup[] = [];
  for (const matchedOn of MATCH_ORDER) {
    const byKey = new Map<string, DuplicateCandidate[]>();
    for (const row of rows) {
      const key = MATCH_KEYS[matchedOn](row);
      if (key === null) continue;
      const members = byKey.get(key);
      if (members) members.push(row);
      else byKey.set(key, [row]);
    }
    const found = [...byKey]
      .filter(([, members]) => members.length > 1)
      .map(([key, members]) => ({ key: `${matchedOn}:${key}`, matchedOn, patients: members.sort(keepFirst), newest: '' }));
    // Newest duplicates first: that is where a double registration has just happened.
    for (const group of found) group.newest = newest(group);
    found.sort((a, b) => (a.newest > b.newest ? -1 : a.newest < b.newest ? 1 : a.key < b.key ? -1 : 1));
    groups.push(...found.map(({ key, patients }) => ({ key, matchedOn, patients })));
  }
  return groups;
}

export const duplicatePatientGroups: QueryResolvers['duplicatePatientGroups'] = (_, args, context) => {
  const { db } = context.services;
  const scope = patientScope(context.caller());
  const page = pageRequest(args.page);
  // Only patients that have something another could share are read.
  const rows = db
    .prepare(
      `SELECT p.id, p.first_name, p.last_name, p.first_name_en, p.last_name_en, p.phone1, p.national_id, p.birth_date,
         p.is_pending, p.created_at
       FROM patients p WHERE ${scopeCondition('p', scope)} AND p.deleted_at IS NULL
         AND (p.phone1 IS NOT NULL OR p.national_id IS NOT NULL OR p.birth_date IS NOT NULL)`,
    )
    .all(scopeParameters(scope)) as DuplicateCandidate[];
  const groups = findDuplicateGroups(rows);
  const items = groups.slice(page.offset, page.offset + page.pageSize).map((group) => ({
    ...group,
    patients: group.patients.map((row) => loadAnyPatientRow(db, row.id)!),
  }));
  return { items, total: groups.length, page: page.page, pageSize: page.pageSize };
};
