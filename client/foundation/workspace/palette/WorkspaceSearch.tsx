import { useCallback, useRef, useState } from 'react';
import { useGlobalShortcuts } from '../shortcuts/useGlobalShortcuts';
import { CollectPaymentDialog } from './CollectPaymentDialog';
import { CommandPalette } from './CommandPalette';
import { returnFocus } from './focusReturn';
import { SearchTrigger } from './SearchTrigger';
import './palette.css';

/** The search trigger with the command palette it opens, and the workspace's keyboard shortcuts. */
export function WorkspaceSearch() {
  const [paletteOpen, setPaletteOpen] = useState(false);
  const [collecting, setCollecting] = useState(false);
  const trigger = useRef<HTMLButtonElement>(null);
  const opener = useRef<Element | null>(null);

  const openPalette = useCallback(() => {
    opener.current = document.activeElement;
    setPaletteOpen(true);
  }, []);
  const togglePalette = useCallback(() => {
    if (paletteOpen) setPaletteOpen(false);
    else openPalette();
  }, [paletteOpen, openPalette]);
  const restoreFocus = useCallback(() => returnFocus(opener.current, trigger.current), []);
  const collectPayment = useCallback(() => setCollecting(true), []);

  useGlobalShortcuts(togglePalette);

  return (
    <>
      <SearchTrigger ref={trigger} onOpen={openPalette} />
      <CommandPalette open={paletteOpen} onOpenChange={setPaletteOpen} restoreFocus={restoreFocus} collectPayment={collectPayment} />
      <CollectPaymentDialog open={collecting} onOpenChange={setCollecting} restoreFocus={restoreFocus} />
    </>
  );
}
