import { Command } from 'cmdk';
import { nameLanguage } from '../../foundation/patientNames/displayNames';
import type { PaletteResultProps } from '../../foundation/workspace/palette/paletteContribution';
import type { FindInvoiceByNumberQuery } from '../../src/gql/graphql';

export type FoundInvoice = FindInvoiceByNumberQuery['invoices']['items'][number] & {
  readonly value: string;
  readonly href: string;
};

/** An invoice the palette found: its number and whose it is. */
export function InvoiceResult({ result, onChoose }: PaletteResultProps<FoundInvoice>) {
  return (
    <Command.Item value={result.value} onSelect={onChoose} className="palette__item palette__item--record">
      <span className="palette__label" dir="ltr">
        {result.displayNumber}
      </span>
      <span className="palette__meta" lang={nameLanguage(result.patient.displayName)} dir="auto">
        {result.patient.displayName}
      </span>
    </Command.Item>
  );
}
