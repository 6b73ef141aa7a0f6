import { useEffect, useState } from 'react';
import { useWatch } from 'react-hook-form';
import { z } from 'zod';
import { CompletePatientMergeDocument, RequestPatientMergeDocument, type PatientMiniFieldsFragment } from '../../../src/gql/graphql';
import { useSave } from '../../../foundation/api/useSave';
import { useZodForm } from '../../../foundation/forms/useZodForm';
import { useInvalidate } from '../../../foundation/cache/useInvalidate';
import { useSingleFlight } from '../../../foundation/hooks/useSingleFlight';
import { useT } from '../../../foundation/i18n/useLocale';
import { patientListKeys } from '../keys';
import { completionFailureKey, defaultMergePair, mergeSource, requestFailureKey } from './mergeRules';

/** The merge form: the record kept and the one chosen to merge into it. */
const mergeChoiceSchema = z.object({ keepId: z.string(), sourceId: z.string() });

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
  const invalidate = useInvalidate();
  // Requesting the merge and completing it are one action for the user: this flight holds both writes.
  const flight = useSingleFlight();
  const request = useSave(RequestPatientMergeDocument, { errors: (error) => requestFailureKey(error.code) });
  const complete = useSave(CompletePatientMergeDocument, { errors: (error) => completionFailureKey(error.code) });
  const ids = patients.map((patient) => patient.id);
  const initial = defaultMergePair(ids);
  const defaults = { keepId: initial?.keepId ?? '', sourceId: initial?.sourceId ?? '' };
  const form = useZodForm(mergeChoiceSchema, defaults);
  const [keepId, chosenSourceId] = useWatch({ control: form.control, name: ['keepId', 'sourceId'] });
  const [problem, setProblem] = useState<MergeProblem | null>(null);

  useEffect(() => {
    if (!open) return;
    form.reset(defaults);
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
      const requested = await request.run({ sourceId, targetId: keepId });
      if (requested.status !== 'saved') {
        if (requested.status === 'failed') setProblem({ text: requested.failure.text, linkToPending: false });
        return;
      }
      if (!allowDelete) {
        setProblem({ text: t('patientTools.merge.requestedOnly'), linkToPending: true });
        await invalidate(patientListKeys.all);
        return;
      }
      const completed = await complete.run(
        { id: requested.data.requestPatientMerge.id },
        { success: () => t('patientTools.merge.merged', { target: nameOf(keepId) }), after: onMerged },
      );
      if (completed.status === 'failed') setProblem({ text: completed.failure.text, linkToPending: true });
      await invalidate(patientListKeys.all);
    });

  return {
    keepId,
    sourceId,
    chooseKeep: (id: string) => form.setValue('keepId', id, { shouldDirty: true }),
    chooseSource: (id: string) => form.setValue('sourceId', id, { shouldDirty: true }),
    sourceName: nameOf(sourceId),
    targetName: nameOf(keepId),
    problem,
    busy: flight.busy,
    merge: () => void merge(),
  };
}
