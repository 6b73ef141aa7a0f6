import { useEffect } from 'react';
import { useController, useWatch } from 'react-hook-form';
import { z } from 'zod';
import { SetPatientDueDateDocument } from '../../../src/gql/graphql';
import { useSave, useSaveScope } from '../../../foundation/api/useSave';
import { useZodForm } from '../../../foundation/forms/useZodForm';
import { useT } from '../../../foundation/i18n/useLocale';
import { patientListKeys } from '../keys';
import { useBulkSend } from './useBulkSend';

export const RECALL_NOTE_MAX = 500;

export interface RecallDateValue {
  readonly dueDate: string | null;
  readonly dueNote: string | null;
}

/** The recall date form and the request it sends: a date is needed, and a blank note is no note. */
export const recallSchema = z
  .object({
    date: z.string().min(1, 'patientTools.recall.dateRequired'),
    note: z.string().max(RECALL_NOTE_MAX, 'patientTools.recall.noteTooLong'),
  })
  .transform(({ date, note }): RecallDateValue => ({ dueDate: date, dueNote: note.trim() === '' ? null : note }));

/**
 * The recall date form for one patient or many: its fields start from the patient's current date each time it
 * opens; saving or clearing sends one request (one patient: `SetPatientDueDate`, several: the bulk change).
 */
export function useRecallDate(open: boolean, patientIds: readonly string[], current: RecallDateValue | null, onSaved: () => void) {
  const t = useT();
  const scope = useSaveScope();
  const setOne = useSave(SetPatientDueDateDocument, { scope, invalidates: patientListKeys.all });
  const setMany = useBulkSend(scope);
  const single = patientIds.length === 1;
  const form = useZodForm(recallSchema, { date: '', note: '' });
  const date = useController({ control: form.control, name: 'date' }).field;
  const noteLength = useWatch({ control: form.control, name: 'note' }).length;

  useEffect(() => {
    if (!open) return;
    form.reset({ date: single ? (current?.dueDate ?? '') : '', note: single ? (current?.dueNote ?? '') : '' });
    scope.setFailure(null);
    // Only opening resets the fields; a refetched record while the dialog is open must not wipe the typing.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [open]);

  const send = async (value: RecallDateValue) => {
    const [onlyId] = patientIds;
    if (single && onlyId !== undefined) {
      const success = value.dueDate === null ? 'patientTools.recall.cleared' : 'patientTools.recall.saved';
      await setOne.run({ patientId: onlyId, ...value }, { success, after: onSaved });
    } else {
      await setMany({ kind: 'recall', ...value }, patientIds, {
        success: (count) => t('patientTools.bulk.done', { count: count ?? patientIds.length }),
        after: onSaved,
      });
    }
  };

  return {
    form,
    date,
    noteLength,
    /** Why the last save or clearing was refused, in the user's language. */
    failure: scope.failure?.text ?? null,
    busy: scope.flight.busy,
    /** Clearing is offered for many patients, or for one who has a date. */
    canClear: !single || Boolean(current?.dueDate),
    save: () => void form.handleSubmit(send)(),
    clear: () => void send({ dueDate: null, dueNote: null }),
  };
}
