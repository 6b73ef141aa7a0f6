import { useId } from 'react';
import { FormDialog } from '../../../foundation/dialogs/FormDialog';
import { useLocale } from '../../../foundation/i18n/useLocale';
import { RecordDoctorAndDeletion } from '../notes/RecordDoctorAndDeletion';
import { useRecordDoctors } from '../notes/useRecordDoctors';
import { useToothLabel } from '../notes/useToothLabel';
import type { CanalRecordValue } from './canalForm';
import { useCanalRecordDialog } from './useCanalRecordDialog';
import './canalTable.css';

export interface CanalRecordDialogProps {
  readonly patientId: string;
  /** The tooth (FDI code) whose canals are measured. */
  readonly tooth: number;
  /** The record to edit; null writes a new one. */
  readonly record: CanalRecordValue | null;
  /** The doctor a new record starts with; null leaves it to the user (the signed-in user when none is chosen). */
  readonly defaultDoctorId: string | null;
  /** The visit the page belongs to, offered as the record's linked visit. */
  readonly appointmentId: string | null;
  /** After saving or cancelling. */
  readonly onClose: () => void;
}

/** Writes or edits the working lengths of a tooth's canals. */
export function CanalRecordDialog(props: CanalRecordDialogProps) {
  const { t } = useLocale();
  const form = useCanalRecordDialog(props);
  const doctors = useRecordDoctors(props.record?.doctor);
  const toothLabel = useToothLabel(props.tooth) ?? String(props.tooth);
  const pointsId = useId();
  const lengthError = t('toothPanel.canals.lengthInvalid');
  const canalsError = form.fieldErrors['canals'];

  return (
    <FormDialog
      open
      onClose={props.onClose}
      busy={form.busy}
      title={t(props.record ? 'toothPanel.canals.editTitle' : 'toothPanel.canals.newTitle', { tooth: toothLabel })}
      failure={form.error && t(`errors.${form.error.code}`)}
      onSubmit={form.save}
      submitLabel={t('toothPanel.canals.save')}
      cancelLabel={t('toothPanel.canals.cancel')}
      extraActions={
        form.deletion.available && (
          <button type="button" className="button button--danger" disabled={form.busy} onClick={form.deletion.ask}>
            {t('toothPanel.canals.delete')}
          </button>
        )
      }
    >
      <table className="canal-table">
        <thead>
          <tr>
            <th scope="col">{t('toothPanel.canals.canal')}</th>
            <th scope="col">{t('toothPanel.canals.length')}</th>
            <th scope="col">{t('toothPanel.canals.referencePoint')}</th>
          </tr>
        </thead>
        <tbody>
          {form.draft.rows.map((row, index) => {
            const invalid = form.problems.invalidRows.includes(index);
            const serverError = canalsError && (canalsError.index === null || canalsError.index === index) ? t(canalsError.messageKey) : null;
            return (
              <tr key={row.name}>
                <th scope="row" dir="ltr">{row.name}</th>
                <td>
                  <input
                    type="text"
                    inputMode="decimal"
                    dir="ltr"
                    autoComplete="off"
                    spellCheck={false}
                    aria-label={t('toothPanel.canals.lengthOf', { canal: row.name })}
                    aria-invalid={invalid || serverError ? true : undefined}
                    value={row.length}
                    disabled={form.busy}
                    onChange={(event) => form.setRow(index, { length: event.target.value })}
                  />
                  {invalid && <p className="dialog__error" role="alert">{lengthError}</p>}
                  {serverError && <p className="dialog__error" role="alert">{serverError}</p>}
                </td>
                <td>
                  <input
                    type="text"
                    dir="auto"
                    aria-label={t('toothPanel.canals.referencePointOf', { canal: row.name })}
                    value={row.referencePoint}
                    disabled={form.busy}
                    onChange={(event) => form.setRow(index, { referencePoint: event.target.value })}
                  />
                </td>
              </tr>
            );
          })}
        </tbody>
      </table>
      {form.problems.noLength && <p className="dialog__error" role="alert">{t('toothPanel.canals.lengthRequired')}</p>}
      <div className="dialog__field">
        <label htmlFor={pointsId}>{t('toothPanel.canals.referencePoints')}</label>
        <textarea
          id={pointsId}
          rows={2}
          dir="auto"
          value={form.draft.referencePoints}
          disabled={form.busy}
          aria-invalid={form.fieldErrors['referencePoints'] ? true : undefined}
          onChange={(event) => form.setReferencePoints(event.target.value)}
        />
        {form.fieldErrors['referencePoints'] && (
          <p className="dialog__error" role="alert">{t(form.fieldErrors['referencePoints'].messageKey)}</p>
        )}
      </div>
      <RecordDoctorAndDeletion form={form} doctors={doctors} deleteTexts="toothPanel.canals" />
    </FormDialog>
  );
}
