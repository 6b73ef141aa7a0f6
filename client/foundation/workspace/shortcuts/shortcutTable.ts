// The keyboard shortcuts of the whole client, as the help page lists them. A shortcut's keys are one or more
// alternatives, each a list of keys pressed together; Apple systems show their own keys where they differ.

export type KeyChord = readonly string[];

export interface Shortcut {
  /** The catalogue key of what the shortcut does. */
  readonly action: string;
  readonly keys: readonly KeyChord[];
  readonly appleKeys?: readonly KeyChord[];
}

export interface ShortcutArea {
  /** The catalogue key of the area's heading. */
  readonly heading: string;
  readonly shortcuts: readonly Shortcut[];
}

export const PALETTE_SHORTCUT: Shortcut = {
  action: 'shell.shortcuts.action.palette',
  keys: [['Ctrl', 'K']],
  appleKeys: [['⌘', 'K']],
};

export const NEW_PATIENT_SHORTCUT: Shortcut = {
  action: 'shell.shortcuts.action.newPatient',
  keys: [['Ctrl', 'Shift', 'P']],
  appleKeys: [['⌘', '⇧', 'P']],
};

export const HELP_SHORTCUT: Shortcut = { action: 'shell.shortcuts.action.help', keys: [['?']] };

export const SHORTCUT_AREAS: readonly ShortcutArea[] = [
  { heading: 'shell.shortcuts.area.anywhere', shortcuts: [PALETTE_SHORTCUT, NEW_PATIENT_SHORTCUT, HELP_SHORTCUT] },
  {
    heading: 'shell.shortcuts.area.tabs',
    shortcuts: [
      { action: 'shell.shortcuts.action.nextTab', keys: [['Ctrl', 'Tab']], appleKeys: [['⌃', 'Tab']] },
      { action: 'shell.shortcuts.action.previousTab', keys: [['Ctrl', 'Shift', 'Tab']], appleKeys: [['⌃', '⇧', 'Tab']] },
      { action: 'shell.shortcuts.action.closeTab', keys: [['Ctrl', 'W']], appleKeys: [['⌘', 'W']] },
      { action: 'shell.shortcuts.action.moveInStrip', keys: [['←'], ['→'], ['Home'], ['End']] },
      { action: 'shell.shortcuts.action.closeFocusedTab', keys: [['Delete']], appleKeys: [['fn', 'Delete']] },
    ],
  },
  { heading: 'shell.shortcuts.area.patients', shortcuts: [{ action: 'shell.shortcuts.action.searchList', keys: [['/']] }] },
  {
    heading: 'shell.shortcuts.area.calendar',
    shortcuts: [
      { action: 'shell.shortcuts.action.upDown', keys: [['↑'], ['↓']] },
      { action: 'shell.shortcuts.action.column', keys: [['←'], ['→']] },
      { action: 'shell.shortcuts.action.firstLast', keys: [['Home'], ['End']] },
      { action: 'shell.shortcuts.action.book', keys: [['N']] },
      { action: 'shell.shortcuts.action.appointmentActions', keys: [['Shift', 'F10'], ['Menu']], appleKeys: [['⇧', 'F10']] },
    ],
  },
];

/** The keys to show on this system. */
export function keysFor(shortcut: Shortcut, apple: boolean): readonly KeyChord[] {
  return apple && shortcut.appleKeys ? shortcut.appleKeys : shortcut.keys;
}
