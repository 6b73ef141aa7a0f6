import { queryKey } from '../../foundation/cache/queryKey';

/** The directory's lists: what a change to patients (bulk changes, merges, approvals, the form) makes stale. */
export const patientListKeys = {
  all: queryKey(
    ['patients', 'lists'],
    [{ fieldName: 'patients' }, { fieldName: 'patientGroups' }, { fieldName: 'duplicatePatientGroups' }, { fieldName: 'patientMerges' }],
  ),
} as const;
