import { useId } from 'react';
import { ConfirmDialog } from '../../../foundation/dialogs/ConfirmDialog';
import { FormDialog } from '../../../foundation/dialogs/FormDialog';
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
  const form = useNoteDialog(props);
  const doctors = useRecordDoctors(props.note?.doctor);
  const toothLabel = useToothLabel(props.tooth);
  const bodyId = useId();
  const urlId = useId();
  const templateId = useId();
  const starId = useId();

  let title = t('toothPanel.note.newTitle');
  if (props.note) title = t('toothPanel.note.editTitle');
  else if (toothLabel !== null) title = t('toothPanel.note.toothTitle', { tooth: toothLabel });

  const bodyError = form.problems.body ? t(`toothPanel.note.${form.problems.body}`) : form.fieldErrors['body'] && t(form.fieldErrors['body'].messageKey);
  const urlError = form.problems.url ? t('toothPanel.note.urlInvalid') : form.fieldErrors['url'] && t(form.fieldErrors['url'].messageKey);

  return (
    <FormDialog
      open
      onClose={props.onClose}
      busy={form.busy}
      title={title}
      failure={form.error && t(`errors.${form.error.code}`)}
      onSubmit={form.save}
      submitLabel={t('toothPanel.note.save')}
      cancelLabel={t('toothPanel.note.cancel')}
      extraActions={
        form.deletion.available && (
          <button type="button" className="button button--danger" disabled={form.busy} onClick={form.deletion.ask}>
            {t('toothPanel.note.delete')}
          </button>
        )
      }
    >
      {form.groups.length > 0 && (
        <div className="dialog__field">
          <label htmlFor={templateId}>{t('toothPanel.note.template')}</label>
          <select
            id={templateId}
            value=""
            disabled={form.busy}
            onChange={(event) => event.target.value !== '' && form.chooseTemplate(event.target.value)}
          >
            <option value="">{t('toothPanel.note.chooseTemplate')}</option>
            {form.groups.map((group) => (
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
          value={form.draft.body}
          disabled={form.busy}
          aria-invalid={bodyError ? true : undefined}
          onChange={(event) => form.setBody(event.target.value)}
        />
        {bodyError && <p className="dialog__error" role="alert">{bodyError}</p>}
      </div>
      <div className="dialog__field">
        <label htmlFor={urlId}>{t('toothPanel.note.url')}</label>
        <input
          id={urlId}
          type="url"
          dir="ltr"
          spellCheck={false}
          autoComplete="off"
          value={form.draft.url}
          disabled={form.busy}
          aria-invalid={urlError ? true : undefined}
          onChange={(event) => form.setUrl(event.target.value)}
        />
        {urlError && <p className="dialog__error" role="alert">{urlError}</p>}
      </div>
      <div className="dialog__check">
        <input id={starId} type="checkbox" checked={form.draft.starred} disabled={form.busy} onChange={(event) => form.setStarred(event.target.checked)} />
        <label htmlFor={starId}>{t('toothPanel.note.star')}</label>
      </div>
      <RecordDoctorAndDeletion form={form} doctors={doctors} deleteTexts="toothPanel.note" />
      <ConfirmDialog
        open={form.pendingTemplate !== null}
        title={t('toothPanel.note.replaceTitle')}
        confirmLabel={t('toothPanel.note.replace')}
        cancelLabel={t('toothPanel.note.keep')}
        onConfirm={form.confirmTemplate}
        onCancel={form.cancelTemplate}
      />
    </FormDialog>
  );
}
