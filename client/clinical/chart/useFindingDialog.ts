import { useEffect, useState } from 'react';
import { useController } from 'react-hook-form';
import { toast } from 'sonner';
import { useSave, useSaveScope } from '../../foundation/api/useSave';
import { showSaveFailure, type ServerFieldPlacement } from '../../foundation/forms/showSaveFailure';
import { useZodForm } from '../../foundation/forms/useZodForm';
import { useT } from '../../foundation/i18n/useLocale';
import { usePermission } from '../../foundation/shell/access/usePermission';
import { useShell } from '../../foundation/shell/context/useShell';
import { AddGlobalConditionDocument, RecordFindingsDocument, UpdateFindingDocument, type ToothFindingFieldsFragment } from '../../src/gql/graphql';
import { findingSchema, initialFindingValues, type CheckedFinding, type FindingValues } from './findingForm';
import { defaultFindingDoctor, FINDING_FIELDS, findingChanges, reasonKey, recordFindingsInput, selectedTeeth } from './findingInput';
import { chartKeys } from './keys';
import type { ChartSelection } from './selection';
import { useConditionCatalogue, useDoctorsToday } from './useChartData';
import { useGlobalConditions } from './useGlobalConditions';

export type FindingDialogTarget =
  | { kind: 'record'; selection: ChartSelection }
  | { kind: 'edit'; finding: ToothFindingFieldsFragment };

/** A refusal on the teeth is shown above the form; one on a field, at that field. */
const PLACEMENT: ServerFieldPlacement<FindingValues> = {
  fields: FINDING_FIELDS,
  message: (error) => reasonKey(error.extensions['reason']),
  at: (field) => (field === 'teeth' ? 'root.teeth' : (field as keyof FindingValues)),
};

/**
 * The finding dialog's state: the form, the condition search with adding a shared condition to the clinic's
 * catalogue, the doctor (today's default until the user picks one), and one request at a time.
 */
export function useFindingDialog(patientId: string, appointmentId: string | null, target: FindingDialogTarget, onClose: () => void) {
  const t = useT();
  const { me } = useShell();
  const groups = useConditionCatalogue();
  const doctorsToday = useDoctorsToday();
  const canAddShared = usePermission('ADD_NEW_CONDITION_ITEM');
  const scope = useSaveScope();
  const recordFindings = useSave(RecordFindingsDocument, { scope, invalidates: chartKeys.all });
  const updateFinding = useSave(UpdateFindingDocument, { scope, invalidates: chartKeys.all });
  const addCondition = useSave(AddGlobalConditionDocument, { scope, invalidates: chartKeys.catalogue });
  const editing = target.kind === 'edit' ? target.finding : null;
  const form = useZodForm(findingSchema, initialFindingValues(editing, appointmentId));
  const doctor = useController({ control: form.control, name: 'doctorId' }).field;
  const visit = useController({ control: form.control, name: 'appointmentId' }).field;
  const condition = useController({ control: form.control, name: 'conditionId' }).field;
  const parts = useController({ control: form.control, name: 'parts' }).field;
  const [typed, setTyped] = useState('');
  const shared = useGlobalConditions(typed, canAddShared);
  const [adding, setAdding] = useState<{ id: string; name: string } | null>(null);
  const [groupId, setGroupId] = useState('');

  // A new finding's doctor follows today's calendar as it arrives, until the user picks one.
  const calendarDoctor = defaultFindingDoctor(me.user.id, doctorsToday);
  useEffect(() => {
    if (!editing && !form.getFieldState('doctorId').isDirty) form.resetField('doctorId', { defaultValue: calendarDoctor });
  }, [calendarDoctor, editing, form]);

  const teeth = editing ? (editing.tooth === null || editing.tooth === undefined ? [] : [editing.tooth]) : target.kind === 'record' ? target.selection.teeth : [];
  const doctors = [...(doctorsToday ?? [])];
  if (editing?.doctor && !doctors.some((option) => option.id === editing.doctor?.id)) doctors.push(editing.doctor);

  const save = async (values: CheckedFinding) => {
    if (scope.flight.busy) return;
    const done = { success: 'toothPanel.dialog.saved', after: onClose };
    let outcome;
    if (editing) {
      const changes = findingChanges(
        { conditionId: editing.conditionId, parts: editing.parts, notes: editing.notes ?? null, doctorId: editing.doctorId ?? null, appointmentId: editing.appointmentId ?? null },
        values,
        values.parts,
      );
      if (changes === null) {
        toast.success(t('toothPanel.dialog.saved'));
        onClose();
        return;
      }
      outcome = await updateFinding.run({ id: editing.id, input: changes }, done);
    } else if (target.kind === 'record') {
      const input = recordFindingsInput(patientId, values.conditionId, selectedTeeth(target.selection), values, me.user.id);
      outcome = await recordFindings.run({ input }, done);
    }
    if (outcome?.status === 'failed') showSaveFailure(form, outcome.failure, PLACEMENT);
  };

  const addShared = async () => {
    if (!adding || groupId === '') return;
    const outcome = await addCondition.run({ globalConditionId: adding.id, groupId });
    if (outcome.status === 'saved') {
      form.setValue('conditionId', outcome.data.addGlobalCondition.id, { shouldDirty: true, shouldValidate: form.formState.isSubmitted });
      setAdding(null);
    } else if (outcome.status === 'failed') {
      showSaveFailure(form, outcome.failure);
    }
  };

  return {
    form,
    busy: scope.flight.busy,
    editing,
    groups,
    teeth,
    doctors,
    condition,
    doctor,
    visit,
    parts,
    typed,
    setTyped,
    shared,
    adding,
    setAdding,
    groupId,
    setGroupId,
    addShared: () => void addShared(),
    save: () => void form.handleSubmit(save)(),
  };
}
