// Which key presses are the workspace-wide shortcuts. Apple systems use Command where others use Control.

/** The parts of a key event the shortcuts look at. */
export type KeyPress = Pick<KeyboardEvent, 'key' | 'code' | 'ctrlKey' | 'metaKey' | 'shiftKey' | 'altKey'>;

/** The letter key pressed, by its place on the keyboard, so that an Arabic layout still counts. */
function isLetter(event: KeyPress, letter: string): boolean {
  return event.code === `Key${letter.toUpperCase()}` || event.key.toLowerCase() === letter;
}

/** Command on Apple systems, Control elsewhere, held without the other of the two. */
function primaryModifier(event: KeyPress, apple: boolean): boolean {
  return apple ? event.metaKey && !event.ctrlKey : event.ctrlKey && !event.metaKey;
}

/** Ctrl+K (⌘K): opens and closes the command palette; never with Alt or Shift. */
export function isPaletteToggle(event: KeyPress, apple: boolean): boolean {
  return isLetter(event, 'k') && primaryModifier(event, apple) && !event.altKey && !event.shiftKey;
}

/** Ctrl+Shift+P (⌘⇧P): registers a new patient. */
export function isNewPatientKey(event: KeyPress, apple: boolean): boolean {
  return isLetter(event, 'p') && primaryModifier(event, apple) && event.shiftKey && !event.altKey;
}

/** "?" (the Arabic question mark too, or Shift with the slash key): shows the keyboard shortcuts. */
export function isHelpKey(event: KeyPress): boolean {
  if (event.ctrlKey || event.metaKey || event.altKey) return false;
  return event.key === '?' || event.key === '\u061f' || (event.shiftKey && event.code === 'Slash');
}
