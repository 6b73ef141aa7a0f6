import { Command } from 'cmdk';
import type { FindInvoiceByNumberQuery, PalettePatientsQuery } from '../../../src/gql/graphql';
import type { Language } from '../../i18n/languages';
import { useT } from '../../i18n/useLocale';
import { nameLanguage, patientDisplayNames } from '../../patientNames/displayNames';
import { ShortcutKeys } from '../shortcuts/ShortcutKeys';
import { keysFor } from '../shortcuts/shortcutTable';
import type { PaletteCommand } from './paletteCommands';

export type PalettePatient = PalettePatientsQuery['patients']['items'][number];
export type PaletteInvoice = FindInvoiceByNumberQuery['invoices']['items'][number];

export function CommandItem({ command, apple, onChoose }: { readonly command: PaletteCommand; readonly apple: boolean; readonly onChoose: () => void }) {
  return (
    <Command.Item
      value={command.id}
      onSelect={onChoose}
      className="palette__item"
      {...(command.checked === undefined ? {} : { 'aria-checked': command.checked })}
    >
      <span className="palette__check" aria-hidden="true">
        {command.checked ? '✓' : ''}
      </span>
      <span className="palette__label" lang={command.lang}>
        {command.label}
      </span>
      {command.shortcut && <ShortcutKeys keys={keysFor(command.shortcut, apple)} className="palette__keys" />}
    </Command.Item>
  );
}

export function PatientItem({ value, patient, locale, onChoose }: { readonly value: string; readonly patient: PalettePatient; readonly locale: Language; readonly onChoose: () => void }) {
  const t = useT();
  const { primary, secondary } = patientDisplayNames(patient, locale);
  return (
    <Command.Item value={value} onSelect={onChoose} className="palette__item palette__item--record">
      <span className="palette__label">
        <span lang={nameLanguage(primary)} dir="auto">{primary}</span>
        {secondary !== null && (
          <span className="palette__secondary" lang={nameLanguage(secondary)} dir="auto">
            {secondary}
          </span>
        )}
      </span>
      {patient.fileNumber > 0 && <span className="palette__meta">{t('search.fileNumber', { fileNumber: patient.fileNumber })}</span>}
    </Command.Item>
  );
}

export function RecentPatientItem({ value, name, onChoose }: { readonly value: string; readonly name: string; readonly onChoose: () => void }) {
  return (
    <Command.Item value={value} onSelect={onChoose} className="palette__item">
      <span className="palette__label" lang={nameLanguage(name)} dir="auto">
        {name}
      </span>
    </Command.Item>
  );
}

export function InvoiceItem({ value, invoice, onChoose }: { readonly value: string; readonly invoice: PaletteInvoice; readonly onChoose: () => void }) {
  return (
    <Command.Item value={value} onSelect={onChoose} className="palette__item palette__item--record">
      <span className="palette__label" dir="ltr">
        {invoice.displayNumber}
      </span>
      <span className="palette__meta" lang={nameLanguage(invoice.patient.displayName)} dir="auto">
        {invoice.patient.displayName}
      </span>
    </Command.Item>
  );
}
