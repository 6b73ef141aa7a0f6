import { useApolloClient } from '@apollo/client/react';
import { useEffect, useState } from 'react';
import { toast } from 'sonner';
import { SetPatientDueDateDocument } from '../../../src/gql/graphql';
import type { ApiError } from '../../../foundation/api/apiError';
import { toApiError } from '../../../foundation/api/toApiError';
import { invalidates } from '../../../foundation/cache/invalidates';
import { useSingleFlight } from '../../../foundation/hooks/useSingleFlight';
import { useT } from '../../../foundation/i18n/useLocale';
import { patientListKeys } from '../keys';
import { sendBulkChange } from './bulkChange';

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
  const client = useApolloClient();
  const flight = useSingleFlight();
  const [date, setDate] = useState('');
  const [note, setNote] = useState('');
  const [problem, setProblem] = useState<RecallProblem | null>(null);
  const [error, setError] = useState<ApiError | null>(null);
  const single = patientIds.length === 1;

  useEffect(() => {
    if (!open) return;
    setDate(single ? (current?.dueDate ?? '') : '');
    setNote(single ? (current?.dueNote ?? '') : '');
    setProblem(null);
    setError(null);
    // Only opening resets the fields; a refetched record while the dialog is open must not wipe the typing.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [open]);

  const send = (value: RecallDateValue) =>
    flight.run(async () => {
      setError(null);
      try {
        let count: number | null = 1;
        const [onlyId] = patientIds;
        if (single && onlyId !== undefined) {
          await client.mutate({
            mutation: SetPatientDueDateDocument,
            variables: { patientId: onlyId, ...value },
            ...invalidates(patientListKeys.all),
          });
        } else {
          count = await sendBulkChange(client, { kind: 'recall', ...value }, patientIds);
        }
        toast.success(
          single
            ? t(value.dueDate === null ? 'patientTools.recall.cleared' : 'patientTools.recall.saved')
            : t('patientTools.bulk.done', { count: count ?? patientIds.length }),
        );
        onSaved();
      } catch (failure) {
        setError(toApiError(failure));
      }
    });

  return {
    date,
    note,
    problem,
    error,
    busy: flight.busy,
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
