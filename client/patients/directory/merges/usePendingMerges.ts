import { useQuery } from '@apollo/client/react';
import { useState } from 'react';
import { CancelPatientMergeDocument, CompletePatientMergeDocument, PatientMergesDocument } from '../../../src/gql/graphql';
import type { ApiError } from '../../../foundation/api/apiError';
import { useSave, useSaveScope } from '../../../foundation/api/useSave';
import { useT } from '../../../foundation/i18n/useLocale';
import type { DirectorySearch } from '../directoryTypes';
import { PANEL_PAGE_SIZE, useLastPageCorrection } from '../duplicates/panelPaging';
import { patientListKeys } from '../keys';

export type MergeAction = 'finish' | 'cancel';

export interface MergeActionFailure {
  readonly mergeId: string;
  readonly action: MergeAction;
  readonly error: ApiError;
  /** What went wrong, in the user's language. */
  readonly text: string;
}

/** The pending merges, a page at a time, and finishing or cancelling one of them (one request at a time). */
export function usePendingMerges(page: number, onChange: (change: Partial<DirectorySearch>) => void) {
  const t = useT();
  const scope = useSaveScope();
  const finish = useSave(CompletePatientMergeDocument, { scope, invalidates: patientListKeys.all });
  const cancel = useSave(CancelPatientMergeDocument, { scope, invalidates: patientListKeys.all });
  const [acted, setActed] = useState<{ mergeId: string; action: MergeAction } | null>(null);
  const query = useQuery(PatientMergesDocument, {
    variables: { status: 'PENDING', page: { page, pageSize: PANEL_PAGE_SIZE } },
    notifyOnNetworkStatusChange: true,
  });
  const answer = query.data?.patientMerges;
  useLastPageCorrection(answer && !query.loading ? { page, total: answer.total, itemCount: answer.items.length } : null, onChange);

  const act = async (mergeId: string, action: MergeAction, target: string) => {
    const write = action === 'finish' ? finish : cancel;
    const outcome = await write.run(
      { id: mergeId },
      { success: () => (action === 'finish' ? t('patientTools.merge.merged', { target }) : t('patientTools.merges.canceled')) },
    );
    if (outcome.status !== 'skipped') setActed({ mergeId, action });
    return outcome.status === 'saved';
  };
  const failure: MergeActionFailure | null =
    scope.failure && acted ? { ...acted, error: scope.failure.error, text: scope.failure.text } : null;

  return {
    merges: answer?.items ?? [],
    total: answer?.total ?? 0,
    loading: query.loading,
    error: query.error && !query.loading ? query.error : null,
    retry: () => void query.refetch(),
    busy: scope.flight.busy,
    failure,
    act,
  };
}
