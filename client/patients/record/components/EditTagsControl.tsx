import { useState } from 'react';
import { useT } from '../../../foundation/i18n/useLocale';
import { EditTagsDialog } from './EditTagsDialog';

export interface EditTagsControlProps {
  readonly current: readonly string[];
  readonly busy: boolean;
  readonly onSave: (tagIds: readonly string[]) => Promise<boolean>;
}

/** "Edit tags" beside the patient's tags, opening the tag checklist. */
export function EditTagsControl({ current, busy, onSave }: EditTagsControlProps) {
  const t = useT();
  const [open, setOpen] = useState(false);
  return (
    <>
      <button type="button" className="button button--quiet record-header__edit-tags" disabled={busy} onClick={() => setOpen(true)}>
        {t('patientProfile.tags.edit')}
      </button>
      <EditTagsDialog open={open} onOpenChange={setOpen} current={current} busy={busy} onSave={onSave} />
    </>
  );
}
