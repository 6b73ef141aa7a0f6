import { useCallback, useMemo } from 'react';
import { useSave, useSaveScope, type SaveOutcome } from '../../foundation/api/useSave';
import { useInvalidate } from '../../foundation/cache/useInvalidate';
import { queryKey } from '../../foundation/cache/queryKey';
import { useT } from '../../foundation/i18n/useLocale';
import {
  AssignPatientFileNumberDocument,
  DeletePatientDocument,
  RecordConfirmPatientDocument,
  RecordRejectPatientDocument,
  SetPatientDisabledDocument,
  SetPatientTagsDocument,
} from '../../src/gql/graphql';
import { patientRecordKey } from './keys';
import { useLeaveRecord } from './useLeaveRecord';

/** What a patient leaving the clinic's lists makes stale (the record itself is dropped, not fetched again). */
const PATIENT_LISTS = queryKey(['patients', 'record', 'lists'], [{ fieldName: 'patients' }]);

const succeeded = async (outcome: Promise<SaveOutcome<unknown>>) => (await outcome).status === 'saved';

/**
 * The header's and the approval panel's actions, one at a time. Success refetches the record (or leaves it, after a
 * deletion or a rejection) and says so in a toast; a failure is kept as the text shown under the header.
 */
export function useRecordActions(patientId: string) {
  const t = useT();
  const leave = useLeaveRecord(patientId);
  const recordKey = useMemo(() => patientRecordKey(patientId), [patientId]);
  const invalidate = useInvalidate();
  const scope = useSaveScope();
  const onRecord = { scope, invalidates: recordKey };
  const leaving = { scope, invalidates: PATIENT_LISTS };
  const assign = useSave(AssignPatientFileNumberDocument, onRecord);
  const disable = useSave(SetPatientDisabledDocument, onRecord);
  const remove = useSave(DeletePatientDocument, { ...leaving, errors: { CONFLICT: 'patientProfile.actions.deleteConflict' } });
  const confirm = useSave(RecordConfirmPatientDocument, onRecord);
  const rejectOne = useSave(RecordRejectPatientDocument, { ...leaving, errors: { CONFLICT: 'patientProfile.approval.rejectConflict' } });
  const tags = useSave(SetPatientTagsDocument, onRecord);

  const assignFileNumber = useCallback(
    () =>
      succeeded(
        assign.run(
          { id: patientId },
          { success: (data) => t('patientProfile.actions.assigned', { fileNumber: data.assignPatientFileNumber.fileNumber }) },
        ),
      ),
    [assign, patientId, t],
  );

  const setDisabled = useCallback(
    (value: boolean) =>
      succeeded(
        disable.run({ id: patientId, value }, { success: value ? 'patientProfile.actions.disabledDone' : 'patientProfile.actions.enabledDone' }),
      ),
    [disable, patientId],
  );

  const moveToRecycleBin = useCallback(
    () => succeeded(remove.run({ id: patientId }, { after: () => leave('/patients'), success: 'patientProfile.actions.deleted' })),
    [remove, patientId, leave],
  );

  const approve = useCallback(
    () =>
      succeeded(
        confirm.run({ id: patientId }, { success: (data) => t('patientProfile.approval.approved', { fileNumber: data.confirmPatient.fileNumber }) }),
      ),
    [confirm, patientId, t],
  );

  const reject = useCallback(
    () => succeeded(rejectOne.run({ id: patientId }, { after: () => leave('/patients?list=pending'), success: 'patientProfile.approval.rejected' })),
    [rejectOne, patientId, leave],
  );

  const setTags = useCallback(
    (tagIds: readonly string[]) => succeeded(tags.run({ patientId, tagIds: [...tagIds] }, { success: 'patientProfile.tags.saved' })),
    [tags, patientId],
  );

  /** After a change made elsewhere (the recall dialog sends its own request). */
  const refetch = useCallback(() => void invalidate(recordKey), [invalidate, recordKey]);

  return {
    busy: scope.flight.busy,
    failure: scope.failure?.text ?? null,
    assignFileNumber,
    setTags,
    refetch,
    setDisabled,
    moveToRecycleBin,
    approve,
    reject,
  };
}
