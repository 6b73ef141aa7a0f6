import { useEffect } from 'react';
import { isApplePlatform, isDialogOpen } from '../keyboard/keyboardContext';
import { tabShortcutOf } from './tabShortcuts';
import { useTabNavigation } from './useTabNavigation';

/**
 * Control+Tab and Control+Shift+Tab cycle the tabs and Control+W (Command+W on Apple systems) closes the active one,
 * unless the key was already handled or a dialog is open. A held-down key acts once.
 */
export function useTabShortcuts(): void {
  const { cycle, closeActive } = useTabNavigation();

  useEffect(() => {
    const apple = isApplePlatform();
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.defaultPrevented || isDialogOpen()) return;
      const shortcut = tabShortcutOf(event, apple);
      if (shortcut === null) return;
      event.preventDefault();
      if (event.repeat) return;
      if (shortcut === 'close') closeActive();
      else cycle(shortcut === 'next' ? 1 : -1);
    };
    window.addEventListener('keydown', onKeyDown);
    return () => window.removeEventListener('keydown', onKeyDown);
  }, [cycle, closeActive]);
}
