import { useApolloClient, useQuery } from '@apollo/client/react';
import { useState } from 'react';
import { toast } from 'sonner';
import { CancelPatientMergeDocument, CompletePatientMergeDocument, PatientMergesDocument } from '../../../src/gql/graphql';
import type { ApiError } from '../../../foundation/api/apiError';
import { toApiError } from '../../../foundation/api/toApiError';
import { invalidates } from '../../../foundation/cache/invalidates';
import { useSingleFlight } from '../../../foundation/hooks/useSingleFlight';
import { useT } from '../../../foundation/i18n/useLocale';
import type { DirectorySearch } from '../directoryTypes';
import { PANEL_PAGE_SIZE, useLastPageCorrection } from '../duplicates/panelPaging';
import { patientListKeys } from '../keys';

export type MergeAction = 'finish' | 'cancel';

export interface MergeActionFailure {
  readonly mergeId: string;
  readonly action: MergeAction;
  readonly error: ApiError;
}

/** The pending merges, a page at a time, and finishing or cancelling one of them (one request at a time). */
export function usePendingMerges(page: number, onChange: (change: Partial<DirectorySearch>) => void) {
  const t = useT();
  const client = useApolloClient();
  const flight = useSingleFlight();
  const [failure, setFailure] = useState<MergeActionFailure | null>(null);
  const query = useQuery(PatientMergesDocument, {
    variables: { status: 'PENDING', page: { page, pageSize: PANEL_PAGE_SIZE } },
    notifyOnNetworkStatusChange: true,
  });
  const answer = query.data?.patientMerges;
  useLastPageCorrection(answer && !query.loading ? { page, total: answer.total, itemCount: answer.items.length } : null, onChange);

  const act = (mergeId: string, action: MergeAction, target: string) =>
    flight.run(async () => {
      setFailure(null);
      try {
        const refresh = invalidates(patientListKeys.all);
        if (action === 'finish') await client.mutate({ mutation: CompletePatientMergeDocument, variables: { id: mergeId }, ...refresh });
        else await client.mutate({ mutation: CancelPatientMergeDocument, variables: { id: mergeId }, ...refresh });
        toast.success(action === 'finish' ? t('patientTools.merge.merged', { target }) : t('patientTools.merges.canceled'));
        return true;
      } catch (error) {
        setFailure({ mergeId, action, error: toApiError(error) });
        return false;
      }
    });

  return {
    merges: answer?.items ?? [],
    total: answer?.total ?? 0,
    loading: query.loading,
    error: query.error && !query.loading ? query.error : null,
    retry: () => void query.refetch(),
    busy: flight.busy,
    failure,
    act: async (mergeId: string, action: MergeAction, target: string) => (await act(mergeId, action, target)) ?? false,
  };
}
