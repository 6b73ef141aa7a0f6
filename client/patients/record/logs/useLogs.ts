import { useQuery } from '@apollo/client/react';
import { useState } from 'react';
import { PatientLogsDocument } from '../../../src/gql/graphql';

export const LOG_PAGE_SIZE = 25;

/** The patient's change log, 25 entries a page, newest first as the server orders them. */
export function useLogs(patientId: string) {
  const [page, setPage] = useState(1);
  const logs = useQuery(PatientLogsDocument, {
    variables: { filter: { entityType: 'Patient', entityId: patientId }, page: { page, pageSize: LOG_PAGE_SIZE } },
    notifyOnNetworkStatusChange: true,
  });
  const shown = (logs.data ?? logs.previousData)?.userActions;
  const refetch = logs.refetch;
  return {
    items: shown?.items ?? [],
    page,
    pages: shown ? Math.max(1, Math.ceil(shown.total / LOG_PAGE_SIZE)) : 1,
    setPage,
    loading: logs.loading && !shown,
    error: logs.error,
    retry: () => void refetch().catch(() => undefined),
  };
}
