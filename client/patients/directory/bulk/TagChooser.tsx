import * as Popover from '@radix-ui/react-popover';
import { useQuery } from '@apollo/client/react';
import { useState } from 'react';
import { PatientTagOptionsDocument } from '../../../src/gql/graphql';
import { useLocale } from '../../../foundation/i18n/useLocale';

export interface TagChooserProps {
  /** The button's text: add or remove tags. */
  readonly label: string;
  readonly disabled: boolean;
  /** Applies the chosen tags; true closes the chooser. */
  readonly onApply: (tagIds: string[]) => Promise<boolean>;
}

/** A button opening a checklist of the clinic's tags with an Apply button. */
export function TagChooser({ label, disabled, onApply }: TagChooserProps) {
  const { t, dir } = useLocale();
  const [open, setOpen] = useState(false);
  const [chosen, setChosen] = useState<readonly string[]>([]);
  const tags = useQuery(PatientTagOptionsDocument, { skip: !open });
  const options = tags.data?.patientTags ?? [];

  const toggle = (id: string) => setChosen((current) => (current.includes(id) ? current.filter((tag) => tag !== id) : [...current, id]));

  return (
    <Popover.Root
      open={open}
      onOpenChange={(next) => {
        setOpen(next);
        if (next) setChosen([]);
      }}
    >
      <Popover.Trigger className="button tool-quiet" disabled={disabled}>
        {label}
      </Popover.Trigger>
      <Popover.Portal>
        <Popover.Content className="tool-popover" dir={dir} align="start" sideOffset={4} aria-label={label}>
          {tags.error && <p className="tool-dialog__error">{t('patientTools.tags.loadFailed')}</p>}
          {!tags.error && tags.loading && options.length === 0 && <p className="tool-dialog__hint">{t('patientTools.loading')}</p>}
          {!tags.loading && !tags.error && options.length === 0 && <p className="tool-dialog__hint">{t('patientTools.tags.none')}</p>}
          {options.map((tag) => (
            <label key={tag.id} className="tool-popover__choice">
              <input type="checkbox" checked={chosen.includes(tag.id)} onChange={() => toggle(tag.id)} />
              <span className="tool-popover__swatch" style={{ background: tag.color }} aria-hidden="true" />
              <span dir="auto">{tag.name}</span>
            </label>
          ))}
          <button
            type="button"
            className="button"
            disabled={disabled || chosen.length === 0}
            onClick={async () => {
              if (await onApply([...chosen])) setOpen(false);
            }}
          >
            {t('patientTools.tags.apply')}
          </button>
        </Popover.Content>
      </Popover.Portal>
    </Popover.Root>
  );
}
