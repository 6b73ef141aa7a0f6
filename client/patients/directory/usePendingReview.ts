import { useApolloClient } from '@apollo/client/react';
import { useCallback, useState } from 'react';
import { toast } from 'sonner';
import { toApiError } from '../../foundation/api/toApiError';
import { invalidates } from '../../foundation/cache/invalidates';
import { useSingleFlight } from '../../foundation/hooks/useSingleFlight';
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
  const client = useApolloClient();
  const flight = useSingleFlight();
  const [rejecting, setRejecting] = useState<RejectTarget | null>(null);
  const [rejectError, setRejectError] = useState<string | null>(null);

  const approve = useCallback(
    (id: string) =>
      void flight.run(async () => {
        try {
          const { data } = await client.mutate({
            mutation: ConfirmPatientDocument,
            variables: { id },
            ...invalidates(patientListKeys.all),
          });
          toast.success(t('patients.directory.review.approved', { fileNumber: data?.confirmPatient.fileNumber ?? 0 }));
        } catch (error) {
          toast.error(t(`errors.${toApiError(error).code}`));
        }
      }),
    [client, flight, t],
  );

  const askReject = useCallback((target: RejectTarget) => {
    setRejectError(null);
    setRejecting(target);
  }, []);

  const closeReject = useCallback(() => {
    if (!flight.busy) setRejecting(null);
  }, [flight.busy]);

  const reject = useCallback(() => {
    if (!rejecting) return;
    void flight.run(async () => {
      setRejectError(null);
      try {
        await client.mutate({ mutation: RejectPatientDocument, variables: { id: rejecting.id }, ...invalidates(patientListKeys.all) });
        toast.success(t('patients.directory.review.rejected'));
        setRejecting(null);
      } catch (error) {
        setRejectError(t(rejectFailureKey(toApiError(error).code)));
      }
    });
  }, [client, flight, rejecting, t]);

  return { busy: flight.busy, approve, askReject, rejecting, rejectError, closeReject, reject };
}
