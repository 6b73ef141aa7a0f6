import { useEffect, useState } from 'react';
import { SetPatientDueDateDocument } from '../../../src/gql/graphql';
import { useSave, useSaveScope } from '../../../foundation/api/useSave';
import { useT } from '../../../foundation/i18n/useLocale';
import { patientListKeys } from '../keys';
import { useBulkSend } from './useBulkSend';

export const RECALL_NOTE_MAX = 500;

export interface RecallDateValue {
  readonly dueDate: string | null;
  readonly dueNote: string | null;
}

export type RecallProblem = 'dateRequired' | 'noteTooLong';

/** The request a recall date form sends: a blank note is no note. */
export function recallRequest(date: string, note: string): RecallDateValue | RecallProblem {
  if (date === '') return 'dateRequired';
  if (note.length > RECALL_NOTE_MAX) return 'noteTooLong';
  return { dueDate: date, dueNote: note.trim() === '' ? null : note };
}

/**
 * The recall date form for one patient or many: its fields start from the patient's current date each time it
 * opens; saving or clearing sends one request (one patient: `SetPatientDueDate`, several: the bulk change).
 */
export function useRecallDate(open: boolean, patientIds: readonly string[], current: RecallDateValue | null, onSaved: () => void) {
  const t = useT();
  const scope = useSaveScope();
  const setOne = useSave(SetPatientDueDateDocument, { scope, invalidates: patientListKeys.all });
  const setMany = useBulkSend(scope);
  const [date, setDate] = useState('');
  const [note, setNote] = useState('');
  const [problem, setProblem] = useState<RecallProblem | null>(null);
  const single = patientIds.length === 1;

  useEffect(() => {
    if (!open) return;
    setDate(single ? (current?.dueDate ?? '') : '');
    setNote(single ? (current?.dueNote ?? '') : '');
    setProblem(null);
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
    date,
    note,
    problem,
    /** Why the last save or clearing was refused, in the user's language. */
    failure: scope.failure?.text ?? null,
    busy: scope.flight.busy,
    /** Clearing is offered for many patients, or for one who has a date. */
    canClear: !single || Boolean(current?.dueDate),
    setDate: (next: string) => {
      setDate(next);
      setProblem(null);
    },
    setNote: (next: string) => {
      setNote(next);
      setProblem(null);
    },
    save: () => {
      const request = recallRequest(date, note);
      if (typeof request === 'string') setProblem(request);
      else void send(request);
    },
    clear: () => void send({ dueDate: null, dueNote: null }),
  };
}
