import { useId } from 'react';
import { FormDialog } from '../../../foundation/dialogs/FormDialog';
import { FieldError } from '../../../foundation/forms/FieldError';
import { formFailure } from '../../../foundation/forms/showSaveFailure';
import { useFieldError } from '../../../foundation/forms/useFieldError';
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
  const dialog = useCanalRecordDialog(props);
  const { form } = dialog;
  const fieldError = useFieldError(form);
  const doctors = useRecordDoctors(props.record?.doctor);
  const toothLabel = useToothLabel(props.tooth) ?? String(props.tooth);
  const pointsId = useId();
  const pointsError = fieldError('referencePoints');

  return (
    <FormDialog
      open
      onClose={props.onClose}
      busy={dialog.busy}
      title={t(props.record ? 'toothPanel.canals.editTitle' : 'toothPanel.canals.newTitle', { tooth: toothLabel })}
      failure={formFailure(form)}
      dirty={form.formState.isDirty}
      onSubmit={dialog.save}
      submitLabel={t('toothPanel.canals.save')}
      cancelLabel={t('toothPanel.canals.cancel')}
      extraActions={
        dialog.deletion.available && (
          <button type="button" className="button button--danger" disabled={dialog.busy} onClick={dialog.deletion.ask}>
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
          {dialog.canals.map((canal, index) => {
            const lengthError = fieldError(`rows.${index}.length`);
            return (
              <tr key={canal}>
                <th scope="row" dir="ltr">{canal}</th>
                <td>
                  <input
                    type="text"
                    inputMode="decimal"
                    dir="ltr"
                    autoComplete="off"
                    spellCheck={false}
                    aria-label={t('toothPanel.canals.lengthOf', { canal })}
                    aria-invalid={lengthError ? true : undefined}
                    {...form.register(`rows.${index}.length`)}
                    disabled={dialog.busy}
                  />
                  <FieldError text={lengthError} />
                </td>
                <td>
                  <input
                    type="text"
                    dir="auto"
                    aria-label={t('toothPanel.canals.referencePointOf', { canal })}
                    {...form.register(`rows.${index}.referencePoint`)}
                    disabled={dialog.busy}
                  />
                </td>
              </tr>
            );
          })}
        </tbody>
      </table>
      <FieldError text={fieldError('rows.root') ?? fieldError('rows')} />
      <div className="dialog__field">
        <label htmlFor={pointsId}>{t('toothPanel.canals.referencePoints')}</label>
        <textarea
          id={pointsId}
          rows={2}
          dir="auto"
          {...form.register('referencePoints')}
          disabled={dialog.busy}
          aria-invalid={pointsError ? true : undefined}
        />
        <FieldError text={pointsError} />
      </div>
      <RecordDoctorAndDeletion
        form={form}
        visitId={dialog.visitId}
        busy={dialog.busy}
        deletion={dialog.deletion}
        doctors={doctors}
        deleteTexts="toothPanel.canals"
      />
    </FormDialog>
  );
}
