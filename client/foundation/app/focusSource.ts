const MODIFIER_KEYS: ReadonlySet<string> = new Set(['Shift', 'Control', 'Alt', 'Meta', 'CapsLock', 'Fn', 'AltGraph']);

/**
 * Marks the document element with `data-focus-source` "keyboard" or "pointer", so focus rings show for keyboard
 * users only. Starts as "keyboard". Returns the function that stops tracking.
 */
export function trackFocusSource(doc: Document): () => void {
  const root = doc.documentElement;
  root.dataset['focusSource'] = 'keyboard';
  const onPointer = (): void => {
    root.dataset['focusSource'] = 'pointer';
  };
  const onKey = (event: KeyboardEvent): void => {
    if (event.metaKey || event.ctrlKey || event.altKey || MODIFIER_KEYS.has(event.key)) return;
    root.dataset['focusSource'] = 'keyboard';
  };
  doc.addEventListener('pointerdown', onPointer, true);
  doc.addEventListener('keydown', onKey, true);
  return () => {
    doc.removeEventListener('pointerdown', onPointer, true);
    doc.removeEventListener('keydown', onKey, true);
  };
}
