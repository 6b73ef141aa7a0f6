import { getRouteApi } from '@tanstack/react-router';
import { useCallback } from 'react';
import type { RecordSearch } from './recordSearch';

const recordRoute = getRouteApi('/application/patients/$patientId/');

/** The record's patient and address, and the one way to change them (replacing the history entry). */
export function useRecordAddress() {
  const { patientId } = recordRoute.useParams();
  const search: RecordSearch = recordRoute.useSearch();
  const navigate = recordRoute.useNavigate();
  /** Switches tabs (dropping the open record) and keeps the appointment the user came from. */
  const openTab = useCallback(
    (tab: string, record?: string) => {
      void navigate({ search: (current: RecordSearch) => ({ ...current, tab, record }), replace: true });
    },
    [navigate],
  );
  const change = useCallback(
    (update: Partial<RecordSearch>) => {
      void navigate({ search: (current: RecordSearch) => ({ ...current, ...update }), replace: true });
    },
    [navigate],
  );
  return { patientId, search, openTab, change };
}
