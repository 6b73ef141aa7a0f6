import { useId } from 'react';
import { ConfirmDialog } from '../../../foundation/dialogs/ConfirmDialog';
import { FormDialog } from '../../../foundation/dialogs/FormDialog';
import { FieldError } from '../../../foundation/forms/FieldError';
import { formFailure } from '../../../foundation/forms/showSaveFailure';
import { useFieldError } from '../../../foundation/forms/useFieldError';
import { useLocale } from '../../../foundation/i18n/useLocale';
import type { NoteRecord } from './noteForm';
import { RecordDoctorAndDeletion } from './RecordDoctorAndDeletion';
import { useNoteDialog } from './useNoteDialog';
import { useRecordDoctors } from './useRecordDoctors';
import { useToothLabel } from './useToothLabel';

export interface NoteDialogProps {
  readonly patientId: string;
  /** The tooth (FDI code) the note is about; null for a note on the whole patient. */
  readonly tooth: number | null;
  /** The note to edit; null writes a new one. */
  readonly note: NoteRecord | null;
  /** The doctor a new note starts with; null leaves it to the user (the signed-in user when none is chosen). */
  readonly defaultDoctorId: string | null;
  /** The visit the page belongs to, offered as the note's linked visit. */
  readonly appointmentId: string | null;
  /** After saving or cancelling. */
  readonly onClose: () => void;
}

/** Writes or edits a tooth note: body, link, star, templates, doctor and visit. */
export function NoteDialog(props: NoteDialogProps) {
  const { t } = useLocale();
  const dialog = useNoteDialog(props);
  const { form } = dialog;
  const fieldError = useFieldError(form);
  const doctors = useRecordDoctors(props.note?.doctor);
  const toothLabel = useToothLabel(props.tooth);
  const bodyId = useId();
  const urlId = useId();
  const templateId = useId();
  const starId = useId();

  let title = t('toothPanel.note.newTitle');
  if (props.note) title = t('toothPanel.note.editTitle');
  else if (toothLabel !== null) title = t('toothPanel.note.toothTitle', { tooth: toothLabel });

  const bodyError = fieldError('body');
  const urlError = fieldError('url');

  return (
    <FormDialog
      open
      onClose={props.onClose}
      busy={dialog.busy}
      title={title}
      failure={formFailure(form)}
      dirty={form.formState.isDirty}
      onSubmit={dialog.save}
      submitLabel={t('toothPanel.note.save')}
      cancelLabel={t('toothPanel.note.cancel')}
      extraActions={
        dialog.deletion.available && (
          <button type="button" className="button button--danger" disabled={dialog.busy} onClick={dialog.deletion.ask}>
            {t('toothPanel.note.delete')}
          </button>
        )
      }
    >
      {dialog.groups.length > 0 && (
        <div className="dialog__field">
          <label htmlFor={templateId}>{t('toothPanel.note.template')}</label>
          <select
            id={templateId}
            value=""
            disabled={dialog.busy}
            onChange={(event) => event.target.value !== '' && dialog.chooseTemplate(event.target.value)}
          >
            <option value="">{t('toothPanel.note.chooseTemplate')}</option>
            {dialog.groups.map((group) => (
              <optgroup key={group.id} label={group.name}>
                {group.templates.map((template) => (
                  <option key={template.id} value={template.body}>
                    {template.name}
                  </option>
                ))}
              </optgroup>
            ))}
          </select>
        </div>
      )}
      <div className="dialog__field">
        <label htmlFor={bodyId}>{t('toothPanel.note.body')}</label>
        <textarea
          id={bodyId}
          rows={5}
          dir="auto"
          {...form.register('body')}
          disabled={dialog.busy}
          aria-invalid={bodyError ? true : undefined}
        />
        <FieldError text={bodyError} />
      </div>
      <div className="dialog__field">
        <label htmlFor={urlId}>{t('toothPanel.note.url')}</label>
        <input
          id={urlId}
          type="url"
          dir="ltr"
          spellCheck={false}
          autoComplete="off"
          {...form.register('url')}
          disabled={dialog.busy}
          aria-invalid={urlError ? true : undefined}
        />
        <FieldError text={urlError} />
      </div>
      <div className="dialog__check">
        <input id={starId} type="checkbox" {...form.register('starred')} disabled={dialog.busy} />
        <label htmlFor={starId}>{t('toothPanel.note.star')}</label>
      </div>
      <RecordDoctorAndDeletion
        form={form}
        visitId={dialog.visitId}
        busy={dialog.busy}
        deletion={dialog.deletion}
        doctors={doctors}
        deleteTexts="toothPanel.note"
      />
      <ConfirmDialog
        open={dialog.pendingTemplate !== null}
        title={t('toothPanel.note.replaceTitle')}
        confirmLabel={t('toothPanel.note.replace')}
        cancelLabel={t('toothPanel.note.keep')}
        onConfirm={dialog.confirmTemplate}
        onCancel={dialog.cancelTemplate}
      />
    </FormDialog>
  );
}
