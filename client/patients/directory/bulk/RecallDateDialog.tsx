import { useId } from 'react';
import { DateField } from '../../../foundation/fields/date/DateField';
import { useT } from '../../../foundation/i18n/useLocale';
import { useShell } from '../../../foundation/shell/context/useShell';
import { FormDialog } from '../../../foundation/dialogs/FormDialog';
import { FieldError } from '../../../foundation/forms/FieldError';
import { useFieldError } from '../../../foundation/forms/useFieldError';
import { RECALL_NOTE_MAX, useRecallDate, type RecallDateValue } from './useRecallDate';

export interface RecallDateDialogProps {
  readonly open: boolean;
  readonly onOpenChange: (open: boolean) => void;
  /** One patient, or the selection of a bulk change. */
  readonly patientIds: readonly string[];
  /** The one patient's current recall date and note. */
  readonly current?: RecallDateValue | null;
  /** After the date was saved or cleared; the dialog closes itself. */
  readonly onSaved?: () => void;
}

/** Sets, changes or clears the recall date and its note for one patient or many. */
export function RecallDateDialog({ open, onOpenChange, patientIds, current = null, onSaved }: RecallDateDialogProps) {
  const t = useT();
  const { me } = useShell();
  const noteId = useId();
  const recall = useRecallDate(open, patientIds, current, () => {
    onOpenChange(false);
    onSaved?.();
  });
  const fieldError = useFieldError(recall.form);
  const noteError = fieldError('note', { max: RECALL_NOTE_MAX });
  const many = patientIds.length > 1;
  return (
    <FormDialog
      open={open}
      onClose={() => onOpenChange(false)}
      busy={recall.busy}
      title={many ? t('patientTools.recall.titleMany', { count: patientIds.length }) : t('patientTools.recall.title')}
      failure={recall.failure}
      dirty={recall.form.formState.isDirty}
      submitLabel={t('patientTools.recall.save')}
      cancelLabel={t('patientTools.cancel')}
      onSubmit={recall.save}
      extraActions={
        recall.canClear && (
          <button type="button" className="button button--quiet" disabled={recall.busy} onClick={recall.clear}>
            {t('patientTools.recall.clear')}
          </button>
        )
      }
    >
      <DateField
        label={t('patientTools.recall.date')}
        value={recall.date.value}
        onChange={recall.date.onChange}
        timeZone={me.company.timeZone}
        required
        disabled={recall.busy}
      />
      <FieldError text={fieldError('date')} />
      <div className="dialog__field">
        <label htmlFor={noteId}>{t('patientTools.recall.note')}</label>
        <textarea
          id={noteId}
          rows={3}
          dir="auto"
          {...recall.form.register('note')}
          disabled={recall.busy}
          aria-invalid={noteError ? true : undefined}
        />
        <span className="dialog__hint">{t('patientTools.recall.noteCount', { count: recall.noteLength, max: RECALL_NOTE_MAX })}</span>
      </div>
      <FieldError text={noteError} />
    </FormDialog>
  );
}
