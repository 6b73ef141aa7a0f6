import { Command } from 'cmdk';
import { useT } from '../../foundation/i18n/useLocale';
import { nameLanguage, patientDisplayNames } from '../../foundation/patientNames/displayNames';
import type { PaletteResultProps } from '../../foundation/workspace/palette/paletteContribution';
import type { PalettePatientsQuery } from '../../src/gql/graphql';

export type FoundPatient = PalettePatientsQuery['patients']['items'][number] & {
  readonly value: string;
  readonly href: string;
};

/** A patient the palette found: the names in the page's language first, and the file number. */
export function PatientResult({ result, locale, onChoose }: PaletteResultProps<FoundPatient>) {
  const t = useT();
  const { primary, secondary } = patientDisplayNames(result, locale);
  return (
    <Command.Item value={result.value} onSelect={onChoose} className="palette__item palette__item--record">
      <span className="palette__label">
        <span lang={nameLanguage(primary)} dir="auto">{primary}</span>
        {secondary !== null && (
          <span className="palette__secondary" lang={nameLanguage(secondary)} dir="auto">
            {secondary}
          </span>
        )}
      </span>
      {result.fileNumber > 0 && <span className="palette__meta">{t('search.fileNumber', { fileNumber: result.fileNumber })}</span>}
    </Command.Item>
  );
}
