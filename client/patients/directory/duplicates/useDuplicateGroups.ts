import { useQuery } from '@apollo/client/react';
import { DuplicatePatientGroupsDocument } from '../../../src/gql/graphql';
import { toApiError } from '../../../foundation/api/toApiError';
import type { DirectorySearch } from '../directoryTypes';
import { PANEL_PAGE_SIZE, useLastPageCorrection } from './panelPaging';

/** One page of duplicate groups, moving back to the last page when the page asked for is past the end. */
export function useDuplicateGroups(page: number, onChange: (change: Partial<DirectorySearch>) => void) {
  const query = useQuery(DuplicatePatientGroupsDocument, { variables: { page: { page, pageSize: PANEL_PAGE_SIZE } }, notifyOnNetworkStatusChange: true });
  const answer = query.data?.duplicatePatientGroups;
  useLastPageCorrection(answer && !query.loading ? { page, total: answer.total, itemCount: answer.items.length } : null, onChange);
  return {
    groups: answer?.items ?? [],
    total: answer?.total ?? 0,
    loading: query.loading,
    error: query.error && !query.loading ? toApiError(query.error) : null,
    retry: () => void query.refetch(),
  };
}
