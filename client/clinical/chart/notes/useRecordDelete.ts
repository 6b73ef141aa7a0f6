import { useState } from 'react';
import type { SaveFailure, SaveOutcome } from '../../../foundation/api/useSave';
import { usePermission } from '../../../foundation/shell/access/usePermission';
import type { PermissionName } from '../../../src/gql/contract';
import { useDeleteAllowed } from '../useChartData';

export interface RecordDeleteSettings {
  /**
   * Deletes the stored record through the dialog's writes (so that a delete and a save never run together, and the
   * success is said and the dialog closed there); null while the dialog writes a new record.
   */
  readonly send: (() => Promise<SaveOutcome<unknown>>) | null;
  /** The permission that lets the user delete this kind of record. */
  readonly permission: PermissionName;
  readonly onFailed: (failure: SaveFailure) => void;
}

/**
 * Deleting the record a tooth dialog shows: offered only on a stored record, with the permission and while the
 * clinic allows deleting; asked for first, then sent once.
 */
export function useRecordDelete({ send, permission, onFailed }: RecordDeleteSettings) {
  const granted = usePermission(permission);
  const allowed = useDeleteAllowed();
  const [confirming, setConfirming] = useState(false);

  const confirm = () => {
    setConfirming(false);
    if (!send) return;
    void send().then((outcome) => {
      if (outcome.status === 'failed') onFailed(outcome.failure);
    });
  };

  return {
    available: send !== null && granted && allowed,
    confirming,
    ask: () => setConfirming(true),
    cancel: () => setConfirming(false),
    confirm,
  };
}
