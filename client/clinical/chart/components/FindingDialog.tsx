import { useId, useState } from 'react';
import { toast } from 'sonner';
import { useSave, useSaveScope } from '../../../foundation/api/useSave';
import { FormDialog } from '../../../foundation/dialogs/FormDialog';
import { bilingualName } from '../../../foundation/i18n/languages';
import { useLocale } from '../../../foundation/i18n/useLocale';
import { usePermission } from '../../../foundation/shell/access/usePermission';
import { useShell } from '../../../foundation/shell/context/useShell';
import { AddGlobalConditionDocument, RecordFindingsDocument, UpdateFindingDocument, type ToothFindingFieldsFragment } from '../../../src/gql/graphql';
import type { ToothNotation } from '../../teeth/notation';
import { formatTeeth } from '../../teeth/teethText';
import { findingErrors, type FindingErrors } from '../findingErrors';
import { conditionMatches, defaultFindingDoctor, findingChanges, recordFindingsInput, selectedTeeth, type FindingDraft } from '../findingInput';
import { chartKeys } from '../keys';
import type { ChartSelection } from '../selection';
import { useConditionCatalogue, useDoctorsToday } from '../useChartData';
import { useGlobalConditions } from '../useGlobalConditions';
import { SurfacePicker } from './SurfacePicker';

export type FindingDialogTarget =
  | { kind: 'record'; selection: ChartSelection }
  | { kind: 'edit'; finding: ToothFindingFieldsFragment };

export interface FindingDialogProps {
  patientId: string;
  appointmentId: string | null;
  notation: ToothNotation;
  target: FindingDialogTarget;
  onClose: () => void;
}

const NO_ERRORS: FindingErrors = { fields: {}, general: null };

/** Records a condition on the selected teeth, or edits one finding (sending only what changed). */
export function FindingDialog({ patientId, appointmentId, notation, target, onClose }: FindingDialogProps) {
  const { t, locale } = useLocale();
  const { me } = useShell();
  const groups = useConditionCatalogue();
  const doctorsToday = useDoctorsToday();
  const canAddShared = usePermission('ADD_NEW_CONDITION_ITEM');
  const scope = useSaveScope();
  const flight = scope.flight;
  const recordFindings = useSave(RecordFindingsDocument, { scope, invalidates: chartKeys.all });
  const updateFinding = useSave(UpdateFindingDocument, { scope, invalidates: chartKeys.all });
  const addCondition = useSave(AddGlobalConditionDocument, { scope, invalidates: chartKeys.catalogue });
  const ids = useId();
  const editing = target.kind === 'edit' ? target.finding : null;
  const [typed, setTyped] = useState('');
  const shared = useGlobalConditions(typed, canAddShared);
  const [adding, setAdding] = useState<{ id: string; name: string } | null>(null);
  const [groupId, setGroupId] = useState('');
  const [draft, setDraft] = useState<FindingDraft>(() =>
    editing
      ? { conditionId: editing.conditionId, notes: editing.notes ?? '', doctorId: editing.doctorId ?? null, appointmentId: editing.appointmentId ?? null }
      : { conditionId: null, notes: '', doctorId: null, appointmentId },
  );
  // The default doctor arrives with today's calendar; until the user picks, it follows it.
  const [doctorTouched, setDoctorTouched] = useState(editing !== null);
  const doctorId = doctorTouched ? draft.doctorId : defaultFindingDoctor(me.user.id, doctorsToday);
  const [errors, setErrors] = useState<FindingErrors>(NO_ERRORS);
  const [parts, setParts] = useState<string[]>(() => [...(editing?.parts ?? [])]);
  const teeth = editing ? (editing.tooth === null || editing.tooth === undefined ? [] : [editing.tooth]) : target.kind === 'record' ? target.selection.teeth : [];
  const doctors = [...(doctorsToday ?? [])];
  if (editing?.doctor && !doctors.some((doctor) => doctor.id === editing.doctor?.id)) doctors.push(editing.doctor);

  const save = async () => {
    if (flight.busy) return;
    if (draft.conditionId === null) {
      setErrors({ fields: { conditionId: 'toothPanel.dialog.conditionRequired' }, general: null });
      return;
    }
    setErrors(NO_ERRORS);
    const current = { ...draft, doctorId };
    const done = { success: 'toothPanel.dialog.saved', after: onClose };
    let outcome;
    if (editing) {
      const changes = findingChanges(
        { conditionId: editing.conditionId, parts: editing.parts, notes: editing.notes ?? null, doctorId: editing.doctorId ?? null, appointmentId: editing.appointmentId ?? null },
        current,
        parts,
      );
      if (changes === null) {
        toast.success(t('toothPanel.dialog.saved'));
        onClose();
        return;
      }
      outcome = await updateFinding.run({ id: editing.id, input: changes }, done);
    } else if (target.kind === 'record') {
      const input = recordFindingsInput(patientId, draft.conditionId, selectedTeeth(target.selection), current, me.user.id);
      outcome = await recordFindings.run({ input }, done);
    }
    if (outcome?.status === 'failed') setErrors(findingErrors(outcome.failure.error));
  };

  const addShared = async () => {
    if (!adding || groupId === '') return;
    const outcome = await addCondition.run({ globalConditionId: adding.id, groupId });
    if (outcome.status === 'saved') {
      const added = outcome.data.addGlobalCondition;
      setDraft((value) => ({ ...value, conditionId: added.id }));
      setAdding(null);
    } else if (outcome.status === 'failed') {
      setErrors({ fields: {}, general: `errors.${outcome.failure.error.code}` });
    }
  };

  const fieldError = (field: keyof FindingErrors['fields']) =>
    errors.fields[field] ? (
      <p className="dialog__error" id={`${ids}-${field}-error`}>
        {t(errors.fields[field])}
      </p>
    ) : null;

  return (
    <FormDialog
      open
      onClose={onClose}
      busy={flight.busy}
      title={t(editing ? 'toothPanel.dialog.editTitle' : 'toothPanel.dialog.recordTitle')}
      description={
        <>
          {t('toothPanel.dialog.teeth')}: <span dir="ltr">{formatTeeth(teeth, notation)}</span>
        </>
      }
      failure={errors.general && t(errors.general)}
      onSubmit={() => void save()}
      submitLabel={t('common.save')}
      size="wide"
    >
      {fieldError('teeth')}
      {editing && editing.tooth !== null && editing.tooth !== undefined && (
        <SurfacePicker tooth={editing.tooth} parts={parts} onChange={setParts} />
      )}
      <fieldset className="chart-conditions" aria-describedby={errors.fields.conditionId ? `${ids}-conditionId-error` : undefined}>
        <legend>{t('toothPanel.dialog.condition')}</legend>
        <input
          type="search"
          className="chart-input"
          aria-label={t('toothPanel.dialog.search')}
          placeholder={t('toothPanel.dialog.search')}
          value={typed}
          maxLength={100}
          onChange={(event) => setTyped(event.target.value)}
        />
        <div className="chart-conditions__list">
          {groups.map((group) => {
            const matching = group.conditions.filter((condition) => conditionMatches(condition, typed));
            if (matching.length === 0) return null;
            return (
              <div key={group.id} role="group" aria-label={bilingualName(group.name, group.nameAr, locale)}>
                <p className="chart-conditions__group">{bilingualName(group.name, group.nameAr, locale)}</p>
                {matching.map((condition) => (
                  <label key={condition.id} className="chart-conditions__option">
                    <input
                      type="radio"
                      name={`${ids}-condition`}
                      checked={draft.conditionId === condition.id}
                      onChange={() => setDraft((value) => ({ ...value, conditionId: condition.id }))}
                    />
                    {bilingualName(condition.name, condition.nameAr, locale)}
                    {condition.code && <span className="chart-muted" dir="ltr"> {condition.code}</span>}
                  </label>
                ))}
              </div>
            );
          })}
          {shared.length > 0 && (
            <div role="group" aria-label={t('toothPanel.dialog.common')}>
              <p className="chart-conditions__group">{t('toothPanel.dialog.common')}</p>
              {shared.map((condition) => {
                const name = bilingualName(condition.name, condition.nameAr, locale);
                return (
                  <button key={condition.id} type="button" className="chart-link" onClick={() => setAdding({ id: condition.id, name })}>
                    {name}
                  </button>
                );
              })}
            </div>
          )}
        </div>
        {fieldError('conditionId')}
      </fieldset>
      {adding && (
        <div className="chart-add-shared" role="group" aria-label={t('toothPanel.dialog.addToCatalogue', { name: adding.name })}>
          <p>{t('toothPanel.dialog.addToCatalogue', { name: adding.name })}</p>
          <label>
            {t('toothPanel.dialog.group')}
            <select className="chart-input" value={groupId} onChange={(event) => setGroupId(event.target.value)}>
              <option value="" />
              {groups.map((group) => (
                <option key={group.id} value={group.id}>
                  {bilingualName(group.name, group.nameAr, locale)}
                </option>
              ))}
            </select>
          </label>
          <button type="button" className="button" disabled={groupId === ''} onClick={() => void addShared()}>
            {t('toothPanel.dialog.add')}
          </button>
          <button type="button" className="button" onClick={() => setAdding(null)}>
            {t('common.cancel')}
          </button>
        </div>
      )}
      <label className="dialog__field">
        {t('toothPanel.dialog.notes')}
        <textarea
          maxLength={2000}
          value={draft.notes}
          aria-invalid={errors.fields.notes ? true : undefined}
          onChange={(event) => setDraft((value) => ({ ...value, notes: event.target.value }))}
        />
      </label>
      {fieldError('notes')}
      <label className="dialog__field">
        {t('toothPanel.dialog.doctor')}
        <select
          value={doctorId ?? ''}
          aria-invalid={errors.fields.doctorId ? true : undefined}
          onChange={(event) => {
            setDoctorTouched(true);
            setDraft((value) => ({ ...value, doctorId: event.target.value === '' ? null : event.target.value }));
          }}
        >
          <option value="">{t('toothPanel.dialog.noDoctor')}</option>
          {doctors.map((doctor) => (
            <option key={doctor.id} value={doctor.id}>
              {doctor.name}
            </option>
          ))}
        </select>
      </label>
      {fieldError('doctorId')}
      {(appointmentId !== null || draft.appointmentId !== null) && (
        <label className="dialog__check">
          <input
            type="checkbox"
            checked={draft.appointmentId !== null}
            onChange={(event) =>
              setDraft((value) => ({ ...value, appointmentId: event.target.checked ? (appointmentId ?? editing?.appointmentId ?? null) : null }))
            }
          />
          {t('toothPanel.dialog.linkedVisit')}
        </label>
      )}
      {fieldError('appointmentId')}
    </FormDialog>
  );
}
