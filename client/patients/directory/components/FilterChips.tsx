import { useT } from '../../../foundation/i18n/useLocale';
import type { DirectorySearch } from '../directoryTypes';
import { CLEAR_ALL, type FilterChip } from '../filterChips';

export interface FilterChipsProps {
  readonly chips: readonly FilterChip[];
  readonly onChange: (change: Partial<DirectorySearch>) => void;
}

/** The active filters, each removable, and "Clear all". */
export function FilterChips({ chips, onChange }: FilterChipsProps) {
  const t = useT();
  if (chips.length === 0) return null;
  return (
    <ul className="directory-chips" aria-label={t('patients.directory.chips.label')}>
      {chips.map((chip) => {
        const text = 'text' in chip.message ? chip.message.text : t(chip.message.key, chip.message.values);
        return (
          <li key={chip.key} className="directory-chips__chip">
            <span dir="auto">{text}</span>
            <button
              type="button"
              className="directory-chips__remove"
              aria-label={t('patients.directory.chips.remove', { filter: text })}
              onClick={() => onChange(chip.remove)}
            >
              <span aria-hidden="true">×</span>
            </button>
          </li>
        );
      })}
      <li>
        <button type="button" className="directory-link-button" onClick={() => onChange(CLEAR_ALL)}>
          {t('patients.directory.chips.clearAll')}
        </button>
      </li>
    </ul>
  );
}
