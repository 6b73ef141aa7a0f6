// Which tab shortcut a key press is: Control with Tab cycles on every system; W with Command on Apple systems, and
// with Control elsewhere, closes the active tab. Alt is never part of them.

export type TabShortcut = 'next' | 'previous' | 'close';

export type ShortcutKeys = Pick<KeyboardEvent, 'key' | 'code' | 'ctrlKey' | 'metaKey' | 'altKey' | 'shiftKey'>;

export function tabShortcutOf(event: ShortcutKeys, apple: boolean): TabShortcut | null {
  if (event.altKey) return null;
  if (event.key === 'Tab') {
    if (!event.ctrlKey || event.metaKey) return null;
    return event.shiftKey ? 'previous' : 'next';
  }
  const isW = event.code === 'KeyW' || event.key.toLowerCase() === 'w';
  if (!isW) return null;
  const closes = apple ? event.metaKey && !event.ctrlKey : event.ctrlKey;
  return closes ? 'close' : null;
}
