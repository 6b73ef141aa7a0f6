import { useState } from 'react';
import { toast } from 'sonner';
import { CreateCanalRecordDocument, DeleteCanalRecordDocument, UpdateCanalRecordDocument } from '../../../src/gql/graphql';
import type { ApiError } from '../../../foundation/api/apiError';
import { useSave, useSaveScope } from '../../../foundation/api/useSave';
import { useT } from '../../../foundation/i18n/useLocale';
import { useShell } from '../../../foundation/shell/context/useShell';
import { chartKeys } from '../keys';
import { recordFieldErrors, type ServerFieldError } from '../notes/recordErrors';
import { useRecordDelete } from '../notes/useRecordDelete';
import {
  canalChanges, canalProblems, initialCanalDraft, newCanalInput, sentRowIndex, type CanalDraft, type CanalProblems, type CanalRecordValue, type CanalRow,
} from './canalForm';

const SHOWN_FIELDS = ['canals', 'referencePoints', 'doctorId', 'appointmentId', 'tooth'];
const NO_PROBLEMS: CanalProblems = { invalidRows: [], noLength: false };

export interface CanalRecordDialogSettings {
  readonly patientId: string;
  readonly tooth: number;
  readonly record: CanalRecordValue | null;
  readonly defaultDoctorId: string | null;
  readonly appointmentId: string | null;
  readonly onClose: () => void;
}

/** The canal record dialog's state: a row per canal of the tooth, the length checks, deleting, and one request at a time. */
export function useCanalRecordDialog({ patientId, tooth, record, defaultDoctorId, appointmentId, onClose }: CanalRecordDialogSettings) {
  const t = useT();
  const { me } = useShell();
  const scope = useSaveScope();
  const settings = { scope, invalidates: chartKeys.all };
  const create = useSave(CreateCanalRecordDocument, settings);
  const update = useSave(UpdateCanalRecordDocument, settings);
  const remove = useSave(DeleteCanalRecordDocument, settings);
  const [draft, setDraft] = useState<CanalDraft>(() => initialCanalDraft(tooth, record, defaultDoctorId, appointmentId));
  const [problems, setProblems] = useState<CanalProblems>(NO_PROBLEMS);
  const [fieldErrors, setFieldErrors] = useState<Record<string, ServerFieldError>>({});
  const [error, setError] = useState<ApiError | null>(null);
  const visitId = record?.appointmentId ?? appointmentId;
  const deletion = useRecordDelete({
    send: record && (() => remove.run({ id: record.id }, { success: 'toothPanel.canals.deleted', after: onClose })),
    permission: 'DELETE_CANALS',
    onFailed: setError,
  });

  const change = (next: Partial<CanalDraft>) => {
    setDraft((current) => ({ ...current, ...next }));
    setProblems(NO_PROBLEMS);
    setFieldErrors({});
  };

  const save = async () => {
    if (scope.flight.busy) return;
    const found = canalProblems(draft.rows);
    if (found.invalidRows.length > 0 || found.noLength) {
      setProblems(found);
      return;
    }
    setError(null);
    const done = { success: 'toothPanel.canals.saved', after: onClose };
    let outcome;
    if (record) {
      const input = canalChanges(record, draft);
      if (!input) {
        toast.success(t('toothPanel.canals.saved'));
        onClose();
        return;
      }
      outcome = await update.run({ id: record.id, input }, done);
    } else {
      outcome = await create.run({ input: newCanalInput(patientId, tooth, draft, me.user.id) }, done);
    }
    if (outcome.status !== 'failed') return;
    const apiError = outcome.failure.error;
    const placed = recordFieldErrors(apiError, SHOWN_FIELDS);
    const canals = placed?.['canals'];
    if (placed && canals && canals.index !== null) {
      setFieldErrors({ ...placed, canals: { ...canals, index: sentRowIndex(draft.rows, canals.index) } });
    } else if (placed) setFieldErrors(placed);
    else setError(apiError);
  };

  return {
    draft,
    problems,
    fieldErrors,
    error,
    busy: scope.flight.busy,
    visitId,
    deletion,
    setRow: (index: number, next: Partial<CanalRow>) =>
      change({ rows: draft.rows.map((row, at) => (at === index ? { ...row, ...next } : row)) }),
    setReferencePoints: (referencePoints: string) => change({ referencePoints }),
    setDoctorId: (doctorId: string | null) => change({ doctorId }),
    setLinked: (linked: boolean) => change({ appointmentId: linked ? visitId : null }),
    save: () => void save(),
  };
}
