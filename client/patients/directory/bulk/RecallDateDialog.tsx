import { useId } from 'react';
import { DateField } from '../../../foundation/fields/date/DateField';
import { useT } from '../../../foundation/i18n/useLocale';
import { useShell } from '../../../foundation/shell/context/useShell';
import { FormDialog } from '../../../foundation/dialogs/FormDialog';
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
  const form = useRecallDate(open, patientIds, current, () => {
    onOpenChange(false);
    onSaved?.();
  });
  const many = patientIds.length > 1;
  return (
    <FormDialog
      open={open}
      onClose={() => onOpenChange(false)}
      busy={form.busy}
      title={many ? t('patientTools.recall.titleMany', { count: patientIds.length }) : t('patientTools.recall.title')}
      failure={form.failure}
      submitLabel={t('patientTools.recall.save')}
      cancelLabel={t('patientTools.cancel')}
      onSubmit={form.save}
      extraActions={
        form.canClear && (
          <button type="button" className="button button--quiet" disabled={form.busy} onClick={form.clear}>
            {t('patientTools.recall.clear')}
          </button>
        )
      }
    >
      <DateField label={t('patientTools.recall.date')} value={form.date} onChange={form.setDate} timeZone={me.company.timeZone} required disabled={form.busy} />
      {form.problem === 'dateRequired' && <p className="dialog__error" role="alert">{t('patientTools.recall.dateRequired')}</p>}
      <div className="dialog__field">
        <label htmlFor={noteId}>{t('patientTools.recall.note')}</label>
        <textarea
          id={noteId}
          rows={3}
          dir="auto"
          value={form.note}
          disabled={form.busy}
          aria-invalid={form.problem === 'noteTooLong' || undefined}
          onChange={(event) => form.setNote(event.target.value)}
        />
        <span className="dialog__hint">{t('patientTools.recall.noteCount', { count: form.note.length, max: RECALL_NOTE_MAX })}</span>
      </div>
      {form.problem === 'noteTooLong' && (
        <p className="dialog__error" role="alert">
          {t('patientTools.recall.noteTooLong', { max: RECALL_NOTE_MAX })}
        </p>
      )}
    </FormDialog>
  );
}
