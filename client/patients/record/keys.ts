import { queryKey } from '../../foundation/cache/queryKey';

/**
 * One patient's record: the patient itself and every list the record reads about them. A change made on the record
 * also makes the patient lists stale.
 */
export function patientRecordKey(patientId: string) {
  return queryKey(
    ['patients', 'record', patientId],
    [
      { __typename: 'Patient', id: patientId },
      { fieldName: 'patientSummary', args: { patientId } },
      { fieldName: 'patientFamily', args: { patientId } },
      { fieldName: 'patientTimeline', args: { patientId } },
      { fieldName: 'userActions' },
      { fieldName: 'patients' },
    ],
  );
}
