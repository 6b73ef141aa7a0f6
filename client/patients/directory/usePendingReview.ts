import { useCallback, useState } from 'react';
import { useSave, useSaveScope } from '../../foundation/api/useSave';
import { useT } from '../../foundation/i18n/useLocale';
import { ConfirmPatientDocument, RejectPatientDocument } from '../../src/gql/graphql';
import { patientListKeys } from './keys';

export interface RejectTarget {
  readonly id: string;
  readonly name: string;
}

/** The catalogue key of a refused rejection: a conflict is the registration's unfinished appointment. */
export function rejectFailureKey(code: string): string {
  return code === 'CONFLICT' ? 'patients.directory.review.rejectConflict' : `errors.${code}`;
}

/** Approving and rejecting registrations in the pending list, one request at a time. */
export function usePendingReview() {
  const t = useT();
  const scope = useSaveScope();
  const confirm = useSave(ConfirmPatientDocument, { scope, invalidates: patientListKeys.all, failureToast: true });
  const rejectOne = useSave(RejectPatientDocument, { scope, invalidates: patientListKeys.all, errors: (error) => rejectFailureKey(error.code) });
  const [rejecting, setRejecting] = useState<RejectTarget | null>(null);
  const { setFailure } = scope;

  const approve = useCallback(
    (id: string) =>
      void confirm.run({ id }, { success: (data) => t('patients.directory.review.approved', { fileNumber: data.confirmPatient.fileNumber }) }),
    [confirm, t],
  );

  const askReject = useCallback(
    (target: RejectTarget) => {
      setFailure(null);
      setRejecting(target);
    },
    [setFailure],
  );

  const closeReject = useCallback(() => {
    if (!scope.flight.busy) setRejecting(null);
  }, [scope.flight.busy]);

  const reject = useCallback(() => {
    if (!rejecting) return;
    void rejectOne.run({ id: rejecting.id }, { success: 'patients.directory.review.rejected', after: () => setRejecting(null) });
  }, [rejectOne, rejecting]);

  return {
    busy: scope.flight.busy,
    approve,
    askReject,
    rejecting,
    rejectError: rejecting ? (scope.failure?.text ?? null) : null,
    closeReject,
    reject,
  };
}
