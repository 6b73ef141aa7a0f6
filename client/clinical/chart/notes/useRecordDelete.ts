import { useState } from 'react';
import { toast } from 'sonner';
import type { ApiError } from '../../../foundation/api/apiError';
import { toApiError } from '../../../foundation/api/toApiError';
import type { SingleFlight } from '../../../foundation/hooks/useSingleFlight';
import { useT } from '../../../foundation/i18n/useLocale';
import { usePermission } from '../../../foundation/shell/access/usePermission';
import type { PermissionName } from '../../../src/gql/contract';
import { useDeleteAllowed } from '../useChartData';

export interface RecordDeleteSettings {
  /** The stored record's delete request; null while the dialog writes a new record. */
  readonly send: (() => Promise<unknown>) | null;
  /** The permission that lets the user delete this kind of record. */
  readonly permission: PermissionName;
  /** The catalogue key of the toast shown once the record is gone. */
  readonly deletedKey: string;
  /** The dialog's own flight, so that a delete and a save never run together. */
  readonly flight: SingleFlight;
  readonly onDeleted: () => void;
  readonly onFailed: (error: ApiError) => void;
}

/**
 * Deleting the record a tooth dialog shows: offered only on a stored record, with the permission and while the
 * clinic allows deleting; asked for first, then sent once.
 */
export function useRecordDelete({ send, permission, deletedKey, flight, onDeleted, onFailed }: RecordDeleteSettings) {
  const t = useT();
  const granted = usePermission(permission);
  const allowed = useDeleteAllowed();
  const [confirming, setConfirming] = useState(false);

  const confirm = () => {
    setConfirming(false);
    if (!send) return;
    void flight.run(async () => {
      try {
        await send();
        toast.success(t(deletedKey));
        onDeleted();
      } catch (failure) {
        onFailed(toApiError(failure));
      }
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
