import { childKey, queryKey } from '../../foundation/cache/queryKey';

/** The directory's lists: what a change to patients (bulk changes, merges, approvals) makes stale. */
const all = queryKey(
  ['patients', 'lists'],
  [{ fieldName: 'patients' }, { fieldName: 'patientGroups' }, { fieldName: 'duplicatePatientGroups' }, { fieldName: 'patientMerges' }],
);

export const patientListKeys = {
  all,
  rows: childKey(all, ['rows'], [{ fieldName: 'patients' }]),
  groups: childKey(all, ['groups'], [{ fieldName: 'patientGroups' }]),
  duplicates: childKey(all, ['duplicates'], [{ fieldName: 'duplicatePatientGroups' }]),
  merges: childKey(all, ['merges'], [{ fieldName: 'patientMerges' }]),
  tags: queryKey(['patients', 'tags'], [{ fieldName: 'patientTags' }]),
} as const;
