import { Command } from 'cmdk';
import { nameLanguage } from '../../patientNames/displayNames';
import { ShortcutKeys } from '../shortcuts/ShortcutKeys';
import { keysFor } from '../shortcuts/shortcutTable';
import type { PaletteCommand } from './paletteCommands';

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

export function RecentPatientItem({ value, name, onChoose }: { readonly value: string; readonly name: string; readonly onChoose: () => void }) {
  return (
    <Command.Item value={value} onSelect={onChoose} className="palette__item">
      <span className="palette__label" lang={nameLanguage(name)} dir="auto">
        {name}
      </span>
    </Command.Item>
  );
}
