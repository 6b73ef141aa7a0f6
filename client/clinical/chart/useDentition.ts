import { useApolloClient } from '@apollo/client/react';
import { useCallback } from 'react';
import { toast } from 'sonner';
import { toApiError } from '../../foundation/api/toApiError';
import { invalidates } from '../../foundation/cache/invalidates';
import { useSingleFlight } from '../../foundation/hooks/useSingleFlight';
import { useT } from '../../foundation/i18n/useLocale';
import { SetPatientDentitionDocument } from '../../src/gql/graphql';
import type { Dentition } from '../teeth/chartLayout';
import { chartKeys } from './keys';

/** Primary teeth after the tooth menu's choice: the primary code added (sorted) or removed. */
export function togglePrimary(primaryTeeth: readonly number[], primaryCode: number, primary: boolean): number[] {
  const rest = primaryTeeth.filter((code) => code !== primaryCode);
  return primary ? [...rest, primaryCode].sort((a, b) => a - b) : rest;
}

/** Changes the patient's dentition one request at a time; a failure leaves the chart as it was. */
export function useDentition(patientId: string) {
  const client = useApolloClient();
  const t = useT();
  const flight = useSingleFlight();
  const set = useCallback(
    (dentition: Dentition | null, primaryTeeth: readonly number[]) =>
      flight.run(async () => {
        try {
          await client.mutate({
            mutation: SetPatientDentitionDocument,
            variables: { patientId, dentition, primaryTeeth: dentition === 'MIXED' ? [...primaryTeeth] : [] },
            ...invalidates(chartKeys.chart),
          });
        } catch (failure) {
          toast.error(t(`errors.${toApiError(failure).code}`));
        }
      }),
    [client, flight, patientId, t],
  );
  return { set, busy: flight.busy };
}
