import { useApolloClient } from '@apollo/client/react';
import { useCallback, useMemo, useState } from 'react';
import { toast } from 'sonner';
import { toApiError } from '../../foundation/api/toApiError';
import { invalidates } from '../../foundation/cache/invalidates';
import { useInvalidate } from '../../foundation/cache/useInvalidate';
import { queryKey } from '../../foundation/cache/queryKey';
import { useSingleFlight } from '../../foundation/hooks/useSingleFlight';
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

/** Texts for the codes an action answers in its own words. */
type OwnTexts = Partial<Record<string, string>>;

/**
 * The header's and the approval panel's actions, one at a time. Success refetches the record (or leaves it, after a
 * deletion or a rejection) and says so in a toast; a failure is kept as the text shown under the header.
 */
export function useRecordActions(patientId: string) {
  const client = useApolloClient();
  const t = useT();
  const flight = useSingleFlight();
  const leave = useLeaveRecord(patientId);
  const [failure, setFailure] = useState<string | null>(null);
  const recordKey = useMemo(() => patientRecordKey(patientId), [patientId]);
  const invalidate = useInvalidate();

  /** Runs one action; resolves true when it succeeded. */
  const run = useCallback(
    async (action: () => Promise<string>, own: OwnTexts = {}) =>
      (await flight.run(async () => {
        setFailure(null);
        try {
          toast.success(await action());
          return true;
        } catch (error) {
          const { code } = toApiError(error);
          setFailure(own[code] ?? t(`errors.${code}`));
          return false;
        }
      })) === true,
    [flight, t],
  );

  const assignFileNumber = useCallback(
    () =>
      run(async () => {
        const { data } = await client.mutate({
          mutation: AssignPatientFileNumberDocument,
          variables: { id: patientId },
          ...invalidates(recordKey),
        });
        return t('patientProfile.actions.assigned', { fileNumber: data?.assignPatientFileNumber.fileNumber ?? 0 });
      }),
    [run, client, patientId, recordKey, t],
  );

  const setDisabled = useCallback(
    (value: boolean) =>
      run(async () => {
        await client.mutate({ mutation: SetPatientDisabledDocument, variables: { id: patientId, value }, ...invalidates(recordKey) });
        return t(value ? 'patientProfile.actions.disabledDone' : 'patientProfile.actions.enabledDone');
      }),
    [run, client, patientId, recordKey, t],
  );

  const moveToRecycleBin = useCallback(
    () =>
      run(
        async () => {
          await client.mutate({ mutation: DeletePatientDocument, variables: { id: patientId }, ...invalidates(PATIENT_LISTS) });
          await leave('/patients');
          return t('patientProfile.actions.deleted');
        },
        { CONFLICT: t('patientProfile.actions.deleteConflict') },
      ),
    [run, client, patientId, leave, t],
  );

  const approve = useCallback(
    () =>
      run(async () => {
        const { data } = await client.mutate({ mutation: RecordConfirmPatientDocument, variables: { id: patientId }, ...invalidates(recordKey) });
        return t('patientProfile.approval.approved', { fileNumber: data?.confirmPatient.fileNumber ?? 0 });
      }),
    [run, client, patientId, recordKey, t],
  );

  const reject = useCallback(
    () =>
      run(
        async () => {
          await client.mutate({ mutation: RecordRejectPatientDocument, variables: { id: patientId }, ...invalidates(PATIENT_LISTS) });
          await leave('/patients?list=pending');
          return t('patientProfile.approval.rejected');
        },
        { CONFLICT: t('patientProfile.approval.rejectConflict') },
      ),
    [run, client, patientId, leave, t],
  );

  const setTags = useCallback(
    (tagIds: readonly string[]) =>
      run(async () => {
        await client.mutate({ mutation: SetPatientTagsDocument, variables: { patientId, tagIds: [...tagIds] }, ...invalidates(recordKey) });
        return t('patientProfile.tags.saved');
      }),
    [run, client, patientId, recordKey, t],
  );

  /** After a change made elsewhere (the recall dialog sends its own request). */
  const refetch = useCallback(() => void invalidate(recordKey), [invalidate, recordKey]);

  return { busy: flight.busy, failure, assignFileNumber, setTags, refetch, setDisabled, moveToRecycleBin, approve, reject };
}
