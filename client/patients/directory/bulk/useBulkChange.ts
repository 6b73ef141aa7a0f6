import { useCallback, useState } from 'react';
import type { ApiError } from '../../../foundation/api/apiError';
import { useSaveScope } from '../../../foundation/api/useSave';
import { useT } from '../../../foundation/i18n/useLocale';
import type { BulkChange } from './bulkChange';
import { useBulkSend } from './useBulkSend';

export interface BulkFailure {
  readonly change: BulkChange['kind'];
  readonly error: ApiError;
  /** What went wrong, in the user's language. */
  readonly text: string;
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
  const scope = useSaveScope();
  const send = useBulkSend(scope);
  const [last, setLast] = useState<BulkChange['kind'] | null>(null);

  const apply = useCallback(
    async (change: BulkChange) => {
      if (scope.flight.busy) return false;
      setLast(change.kind);
      return send(change, patientIds, {
        success: (count) => t('patientTools.bulk.done', { count: count ?? patientIds.length }),
        after: onDone,
      });
    },
    [scope.flight.busy, send, patientIds, onDone, t],
  );

  const { setFailure } = scope;
  const dismiss = useCallback(() => setFailure(null), [setFailure]);
  const failure = scope.failure && last ? { change: last, error: scope.failure.error, text: scope.failure.text } : null;
  return { busy: scope.flight.busy, failure, apply, dismiss };
}
