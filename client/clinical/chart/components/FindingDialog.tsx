import { useId } from 'react';
import { FormDialog } from '../../../foundation/dialogs/FormDialog';
import { formFailure } from '../../../foundation/forms/showSaveFailure';
import { useFieldError, type ErrorPlace } from '../../../foundation/forms/useFieldError';
import { bilingualName } from '../../../foundation/i18n/languages';
import { useLocale } from '../../../foundation/i18n/useLocale';
import type { ToothNotation } from '../../teeth/notation';
import { formatTeeth } from '../../teeth/teethText';
import type { FindingValues } from '../findingForm';
import { conditionMatches } from '../findingInput';
import { useFindingDialog, type FindingDialogTarget } from '../useFindingDialog';
import { SurfacePicker } from './SurfacePicker';

export type { FindingDialogTarget } from '../useFindingDialog';

export interface FindingDialogProps {
  patientId: string;
  appointmentId: string | null;
  notation: ToothNotation;
  target: FindingDialogTarget;
  onClose: () => void;
}

/** Records a condition on the selected teeth, or edits one finding (sending only what changed). */
export function FindingDialog({ patientId, appointmentId, notation, target, onClose }: FindingDialogProps) {
  const { t, locale } = useLocale();
  const dialog = useFindingDialog(patientId, appointmentId, target, onClose);
  const { form, editing, condition, doctor, visit, parts, adding } = dialog;
  const errorText = useFieldError(form);
  const ids = useId();
  const errorId = (place: ErrorPlace<FindingValues>) => `${ids}-${place}-error`;
  const fieldError = (place: ErrorPlace<FindingValues>) => {
    const text = errorText(place);
    return text ? (
      <p className="dialog__error" id={errorId(place)}>
        {text}
      </p>
    ) : null;
  };

  return (
    <FormDialog
      open
      onClose={onClose}
      busy={dialog.busy}
      title={t(editing ? 'toothPanel.dialog.editTitle' : 'toothPanel.dialog.recordTitle')}
      description={
        <>
          {t('toothPanel.dialog.teeth')}: <span dir="ltr">{formatTeeth(dialog.teeth, notation)}</span>
        </>
      }
      failure={formFailure(form)}
      dirty={form.formState.isDirty}
      onSubmit={dialog.save}
      submitLabel={t('common.save')}
      size="wide"
    >
      {fieldError('root.teeth')}
      {editing && editing.tooth !== null && editing.tooth !== undefined && (
        <SurfacePicker tooth={editing.tooth} parts={parts.value} onChange={parts.onChange} />
      )}
      <fieldset className="chart-conditions" aria-describedby={errorText('conditionId') ? errorId('conditionId') : undefined}>
        <legend>{t('toothPanel.dialog.condition')}</legend>
        <input
          ref={condition.ref}
          type="search"
          className="chart-input"
          aria-label={t('toothPanel.dialog.search')}
          placeholder={t('toothPanel.dialog.search')}
          value={dialog.typed}
          maxLength={100}
          onChange={(event) => dialog.setTyped(event.target.value)}
        />
        <div className="chart-conditions__list">
          {dialog.groups.map((group) => {
            const matching = group.conditions.filter((option) => conditionMatches(option, dialog.typed));
            if (matching.length === 0) return null;
            return (
              <div key={group.id} role="group" aria-label={bilingualName(group.name, group.nameAr, locale)}>
                <p className="chart-conditions__group">{bilingualName(group.name, group.nameAr, locale)}</p>
                {matching.map((option) => (
                  <label key={option.id} className="chart-conditions__option">
                    <input
                      type="radio"
                      name={`${ids}-condition`}
                      checked={condition.value === option.id}
                      onChange={() => condition.onChange(option.id)}
                    />
                    {bilingualName(option.name, option.nameAr, locale)}
                    {option.code && <span className="chart-muted" dir="ltr"> {option.code}</span>}
                  </label>
                ))}
              </div>
            );
          })}
          {dialog.shared.length > 0 && (
            <div role="group" aria-label={t('toothPanel.dialog.common')}>
              <p className="chart-conditions__group">{t('toothPanel.dialog.common')}</p>
              {dialog.shared.map((option) => {
                const name = bilingualName(option.name, option.nameAr, locale);
                return (
                  <button key={option.id} type="button" className="chart-link" onClick={() => dialog.setAdding({ id: option.id, name })}>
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
            <select className="chart-input" value={dialog.groupId} onChange={(event) => dialog.setGroupId(event.target.value)}>
              <option value="" />
              {dialog.groups.map((group) => (
                <option key={group.id} value={group.id}>
                  {bilingualName(group.name, group.nameAr, locale)}
                </option>
              ))}
            </select>
          </label>
          <button type="button" className="button" disabled={dialog.groupId === ''} onClick={dialog.addShared}>
            {t('toothPanel.dialog.add')}
          </button>
          <button type="button" className="button" onClick={() => dialog.setAdding(null)}>
            {t('common.cancel')}
          </button>
        </div>
      )}
      <label className="dialog__field">
        {t('toothPanel.dialog.notes')}
        <textarea maxLength={2000} {...form.register('notes')} aria-invalid={errorText('notes') ? true : undefined} />
      </label>
      {fieldError('notes')}
      <label className="dialog__field">
        {t('toothPanel.dialog.doctor')}
        <select
          ref={doctor.ref}
          value={doctor.value ?? ''}
          aria-invalid={errorText('doctorId') ? true : undefined}
          onChange={(event) => doctor.onChange(event.target.value === '' ? null : event.target.value)}
        >
          <option value="">{t('toothPanel.dialog.noDoctor')}</option>
          {dialog.doctors.map((option) => (
            <option key={option.id} value={option.id}>
              {option.name}
            </option>
          ))}
        </select>
      </label>
      {fieldError('doctorId')}
      {(appointmentId !== null || visit.value !== null) && (
        <label className="dialog__check">
          <input
            ref={visit.ref}
            type="checkbox"
            checked={visit.value !== null}
            onChange={(event) => visit.onChange(event.target.checked ? (appointmentId ?? editing?.appointmentId ?? null) : null)}
          />
          {t('toothPanel.dialog.linkedVisit')}
        </label>
      )}
      {fieldError('appointmentId')}
    </FormDialog>
  );
}
