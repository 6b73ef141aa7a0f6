import { QueryErrorNotice } from '../../../foundation/api/QueryErrorNotice';
import { useT } from '../../../foundation/i18n/useLocale';
import { FormDialog } from '../../../foundation/dialogs/FormDialog';
import { useTagChoice } from '../tags/useTagChoice';
// The tag checklist looks like the directory's tag chooser.
import '../../directory/bulk/tools.css';

export interface EditTagsDialogProps {
  readonly open: boolean;
  readonly onOpenChange: (open: boolean) => void;
  /** The patient's tags when the dialog opens. */
  readonly current: readonly string[];
  readonly busy: boolean;
  /** Saves the ticked tags; true closes the dialog. */
  readonly onSave: (tagIds: readonly string[]) => Promise<boolean>;
}

/** A checklist of the clinic's tags, ticked where the patient has them, saved as the patient's whole tag list. */
export function EditTagsDialog({ open, onOpenChange, current, busy, onSave }: EditTagsDialogProps) {
  const t = useT();
  const choice = useTagChoice(open, current);
  return (
    <FormDialog
      open={open}
      onClose={() => onOpenChange(false)}
      busy={busy}
      title={t('patientProfile.tags.title')}
      submitLabel={t('patientProfile.tags.save')}
      cancelLabel={t('patientProfile.actions.cancel')}
      canSubmit={choice.error === null}
      onSubmit={() => void onSave(choice.chosen).then((saved) => saved && onOpenChange(false))}
    >
      {choice.error && <QueryErrorNotice error={choice.error} onRetry={choice.retry} />}
      {!choice.error && choice.loading && choice.tags.length === 0 && <p className="dialog__hint">{t('patientProfile.tags.loading')}</p>}
      {!choice.error && !choice.loading && choice.tags.length === 0 && <p className="dialog__hint">{t('patientProfile.tags.none')}</p>}
      <fieldset className="record-tags__choices" disabled={busy}>
        <legend className="visually-hidden">{t('patientProfile.tags.title')}</legend>
        {choice.tags.map((tag) => (
          <label key={tag.id} className="tool-popover__choice">
            <input type="checkbox" checked={choice.chosen.includes(tag.id)} onChange={() => choice.toggle(tag.id)} />
            <span className="tool-popover__swatch" style={{ background: tag.color }} aria-hidden="true" />
            <span dir="auto">{tag.name}</span>
          </label>
        ))}
      </fieldset>
    </FormDialog>
  );
}
