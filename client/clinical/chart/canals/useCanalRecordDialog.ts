import { toast } from 'sonner';
import { CreateCanalRecordDocument, DeleteCanalRecordDocument, UpdateCanalRecordDocument } from '../../../src/gql/graphql';
import { useSave, useSaveScope } from '../../../foundation/api/useSave';
import { showSaveFailure } from '../../../foundation/forms/showSaveFailure';
import { useZodForm } from '../../../foundation/forms/useZodForm';
import { useT } from '../../../foundation/i18n/useLocale';
import { useShell } from '../../../foundation/shell/context/useShell';
import { chartKeys } from '../keys';
import { toothRecordPlacement } from '../notes/recordErrors';
import { useRecordDelete } from '../notes/useRecordDelete';
import { canalChanges, canalSchema, initialCanalDraft, newCanalInput, sentRowIndex, type CanalDraft, type CanalRecordValue } from './canalForm';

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
  const initial = initialCanalDraft(tooth, record, defaultDoctorId, appointmentId);
  const form = useZodForm(canalSchema, initial);
  const visitId = record?.appointmentId ?? appointmentId;
  const deletion = useRecordDelete({
    send: record && (() => remove.run({ id: record.id }, { success: 'toothPanel.canals.deleted', after: onClose })),
    permission: 'DELETE_CANALS',
    onFailed: (failure) => showSaveFailure(form, failure),
  });

  const save = async (draft: CanalDraft) => {
    if (scope.flight.busy) return;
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
    // The server names a refused canal by its place among the canals sent, which skips the rows left blank.
    const placement = toothRecordPlacement<CanalDraft>(['canals', 'referencePoints', 'doctorId', 'appointmentId', 'tooth'], (field, error) => {
      if (field !== 'canals') return null;
      const index = error.extensions['index'];
      const row = typeof index === 'number' ? sentRowIndex(draft.rows, index) : null;
      return row === null ? 'rows' : `rows.${row}.length`;
    });
    showSaveFailure(form, outcome.failure, placement);
  };

  return {
    form,
    /** The canals of the tooth, one row each, in the order they are shown. */
    canals: initial.rows.map((row) => row.name),
    busy: scope.flight.busy,
    visitId,
    deletion,
    save: () => void form.handleSubmit(save)(),
  };
}
