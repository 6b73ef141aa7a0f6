import { useApolloClient } from '@apollo/client/react';
import { useCallback, useState } from 'react';
import { toast } from 'sonner';
import type { ApiError } from '../../../foundation/api/apiError';
import { toApiError } from '../../../foundation/api/toApiError';
import { useSingleFlight } from '../../../foundation/hooks/useSingleFlight';
import { useT } from '../../../foundation/i18n/useLocale';
import { sendBulkChange, type BulkChange } from './bulkChange';

export interface BulkFailure {
  readonly change: BulkChange['kind'];
  readonly error: ApiError;
}

export interface BulkChangeState {
  readonly busy: boolean;
  readonly failure: BulkFailure | null;
  /** Applies the change to the selection; true once it succeeded. A call while one runs is ignored (false). */
  readonly apply: (change: BulkChange) => Promise<boolean>;
  /** Forgets the last failure, as when a confirmation opens afresh. */
  readonly dismiss: () => void;
}

/**
 * Bulk changes of the selection, one request at a time. Success reports the server's count (the number selected
 * when it gave none) and hands over to `onDone`; a failure stays for the bar to show, with the selection kept.
 */
export function useBulkChange(patientIds: readonly string[], onDone: () => void): BulkChangeState {
  const t = useT();
  const client = useApolloClient();
  const flight = useSingleFlight();
  const [failure, setFailure] = useState<BulkFailure | null>(null);

  const apply = useCallback(
    async (change: BulkChange) => {
      const outcome = await flight.run(async () => {
        setFailure(null);
        try {
          const count = await sendBulkChange(client, change, patientIds);
          toast.success(t('patientTools.bulk.done', { count: count ?? patientIds.length }));
          onDone();
          return true;
        } catch (error) {
          setFailure({ change: change.kind, error: toApiError(error) });
          return false;
        }
      });
      return outcome ?? false;
    },
    [client, flight, onDone, patientIds, t],
  );

  const dismiss = useCallback(() => setFailure(null), []);
  return { busy: flight.busy, failure, apply, dismiss };
}
