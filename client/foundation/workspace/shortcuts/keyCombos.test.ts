import { describe, expect, it } from 'vitest';
import { isHelpKey, isNewPatientKey, isPaletteToggle, type KeyPress } from './keyCombos';

function press(key: string, code: string, held: Partial<Omit<KeyPress, 'key' | 'code'>> = {}): KeyPress {
  return { key, code, ctrlKey: false, metaKey: false, shiftKey: false, altKey: false, ...held };
}

describe('workspace key combinations', () => {
  it.each<[string, KeyPress, boolean, boolean]>([
    ['Ctrl+K elsewhere', press('k', 'KeyK', { ctrlKey: true }), false, true],
    ['Ctrl+K on an Arabic layout', press('ن', 'KeyK', { ctrlKey: true }), false, true],
    ['⌘K on Apple', press('k', 'KeyK', { metaKey: true }), true, true],
    ['Ctrl+K on Apple', press('k', 'KeyK', { ctrlKey: true }), true, false],
    ['⌘K elsewhere', press('k', 'KeyK', { metaKey: true }), false, false],
    ['with Alt', press('k', 'KeyK', { ctrlKey: true, altKey: true }), false, false],
    ['with Shift', press('K', 'KeyK', { ctrlKey: true, shiftKey: true }), false, false],
    ['K alone', press('k', 'KeyK'), false, false],
  ])('palette: %s', (_case, event, apple, expected) => {
    expect(isPaletteToggle(event, apple)).toBe(expected);
  });

  it.each<[string, KeyPress, boolean, boolean]>([
    ['Ctrl+Shift+P', press('P', 'KeyP', { ctrlKey: true, shiftKey: true }), false, true],
    ['⌘⇧P on Apple', press('p', 'KeyP', { metaKey: true, shiftKey: true }), true, true],
    ['Ctrl+P without Shift', press('p', 'KeyP', { ctrlKey: true }), false, false],
    ['with Alt as well', press('P', 'KeyP', { ctrlKey: true, shiftKey: true, altKey: true }), false, false],
  ])('new patient: %s', (_case, event, apple, expected) => {
    expect(isNewPatientKey(event, apple)).toBe(expected);
  });

  it.each<[string, KeyPress, boolean]>([
    ['question mark', press('?', 'Slash', { shiftKey: true }), true],
    ['Arabic question mark', press('\u061f', 'KeyX', { shiftKey: true }), true],
    ['Shift with the slash key on another layout', press('،', 'Slash', { shiftKey: true }), true],
    ['slash alone', press('/', 'Slash'), false],
    ['with Control', press('?', 'Slash', { shiftKey: true, ctrlKey: true }), false],
  ])('help: %s', (_case, event, expected) => {
    expect(isHelpKey(event)).toBe(expected);
  });
});
