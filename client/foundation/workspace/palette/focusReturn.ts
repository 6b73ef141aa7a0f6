const DIALOGS = '[role="dialog"], [role="alertdialog"], dialog[open]';

/**
 * Where the focus goes when the palette (or a dialog it opened) closes: back to the element that had it when the
 * palette opened, or to the search trigger when that element is gone or was the page itself. Focus that already
 * sits in another dialog stays there.
 */
export function returnFocus(opener: Element | null, trigger: HTMLElement | null): void {
  if (document.activeElement?.closest(DIALOGS)) return;
  const target = opener instanceof HTMLElement && opener.isConnected && opener !== document.body ? opener : trigger;
  target?.focus();
}
