import { useApolloClient } from '@apollo/client/react';
import { useEffect, useState } from 'react';
import { toast } from 'sonner';
import { CompletePatientMergeDocument, RequestPatientMergeDocument, type PatientMiniFieldsFragment } from '../../../src/gql/graphql';
import { toApiError } from '../../../foundation/api/toApiError';
import { useInvalidate } from '../../../foundation/cache/useInvalidate';
import { useSingleFlight } from '../../../foundation/hooks/useSingleFlight';
import { useT } from '../../../foundation/i18n/useLocale';
import { patientListKeys } from '../keys';
import { completionFailureKey, defaultMergePair, mergeSource, requestFailureKey } from './mergeRules';

export interface MergeProblem {
  readonly text: string;
  /** The merge was requested: the user finishes or cancels it under Pending merges. */
  readonly linkToPending: boolean;
}

/**
 * The merge dialog of a duplicate group: which record to keep and which to merge into it (reset on every opening),
 * then the request and, where the clinic allows deleting, its completion.
 */
export function useMerge(patients: readonly PatientMiniFieldsFragment[], open: boolean, allowDelete: boolean, onMerged: () => void) {
  const t = useT();
  const client = useApolloClient();
  const invalidate = useInvalidate();
  const flight = useSingleFlight();
  const ids = patients.map((patient) => patient.id);
  const initial = defaultMergePair(ids);
  const [keepId, setKeepId] = useState(initial?.keepId ?? '');
  const [chosenSourceId, setChosenSourceId] = useState(initial?.sourceId ?? '');
  const [problem, setProblem] = useState<MergeProblem | null>(null);

  useEffect(() => {
    if (!open) return;
    setKeepId(initial?.keepId ?? '');
    setChosenSourceId(initial?.sourceId ?? '');
    setProblem(null);
    // Each opening starts from the defaults; the group's rows refetching meanwhile must not undo the user's choice.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [open]);

  const sourceId = mergeSource(ids, keepId, chosenSourceId);
  const nameOf = (id: string | null) => patients.find((patient) => patient.id === id)?.displayName ?? '';

  const merge = () =>
    flight.run(async () => {
      if (sourceId === null) return;
      setProblem(null);
      let mergeId: string;
      try {
        const { data } = await client.mutate({ mutation: RequestPatientMergeDocument, variables: { sourceId, targetId: keepId } });
        if (!data) throw new Error('The merge request returned no merge');
        mergeId = data.requestPatientMerge.id;
      } catch (error) {
        setProblem({ text: t(requestFailureKey(toApiError(error).code)), linkToPending: false });
        return;
      }
      if (!allowDelete) {
        setProblem({ text: t('patientTools.merge.requestedOnly'), linkToPending: true });
        await invalidate(patientListKeys.all);
        return;
      }
      try {
        await client.mutate({ mutation: CompletePatientMergeDocument, variables: { id: mergeId } });
        toast.success(t('patientTools.merge.merged', { target: nameOf(keepId) }));
        onMerged();
      } catch (error) {
        setProblem({ text: t(completionFailureKey(toApiError(error).code)), linkToPending: true });
      }
      await invalidate(patientListKeys.all);
    });

  return {
    keepId,
    sourceId,
    chooseKeep: setKeepId,
    chooseSource: setChosenSourceId,
    sourceName: nameOf(sourceId),
    targetName: nameOf(keepId),
    problem,
    busy: flight.busy,
    merge: () => void merge(),
  };
}
