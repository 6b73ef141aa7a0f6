import { expect, it } from 'vitest';
import { tabShortcutOf, type ShortcutKeys, type TabShortcut } from './tabShortcuts';

const keys = (key: string, modifiers: Partial<ShortcutKeys> = {}): ShortcutKeys => ({
  key, code: key === 'Tab' ? 'Tab' : `Key${key.toUpperCase()}`, ctrlKey: false, metaKey: false, altKey: false,
  shiftKey: false, ...modifiers,
});

it.each<[string, ShortcutKeys, TabShortcut | null, TabShortcut | null]>([
  ['Control+Tab', keys('Tab', { ctrlKey: true }), 'next', 'next'],
  ['Control+Shift+Tab', keys('Tab', { ctrlKey: true, shiftKey: true }), 'previous', 'previous'],
  ['Control+Meta+Tab', keys('Tab', { ctrlKey: true, metaKey: true }), null, null],
  ['Control+Alt+Tab', keys('Tab', { ctrlKey: true, altKey: true }), null, null],
  ['Tab alone', keys('Tab'), null, null],
  ['Command+Tab', keys('Tab', { metaKey: true }), null, null],
  ['Control+W', keys('w', { ctrlKey: true }), 'close', null],
  ['Command+W', keys('w', { metaKey: true }), null, 'close'],
  ['Control+Command+W', keys('w', { metaKey: true, ctrlKey: true }), 'close', null],
  ['Control+Alt+W', keys('w', { ctrlKey: true, altKey: true }), null, null],
  ['Control+W on an Arabic layout', { ...keys('w', { ctrlKey: true }), key: 'ص' }, 'close', null],
  ['W alone', keys('w'), null, null],
])('%s: elsewhere %s, on Apple systems %s', (_, event, elsewhere, apple) => {
  expect(tabShortcutOf(event, false)).toBe(elsewhere);
  expect(tabShortcutOf(event, true)).toBe(apple);
});
