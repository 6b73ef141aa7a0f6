import { Suspense, useCallback, useRef, useState } from 'react';
import { useModuleRegistry } from '../../shell/modules/registry';
import { useGlobalShortcuts } from '../shortcuts/useGlobalShortcuts';
import { CommandPalette } from './CommandPalette';
import { returnFocus } from './focusReturn';
import { SearchTrigger } from './SearchTrigger';
import './palette.css';

/**
 * The search trigger with the command palette it opens, the dialogs the modules' palette commands open, and the
 * workspace's keyboard shortcuts. A module's dialog mounts the first time it is asked for and stays, so that it
 * closes and gives the focus back like any other.
 */
export function WorkspaceSearch() {
  const { paletteCommands } = useModuleRegistry();
  const [paletteOpen, setPaletteOpen] = useState(false);
  const [dialog, setDialog] = useState<string | null>(null);
  const [mounted, setMounted] = useState<ReadonlySet<string>>(new Set());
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
  const openDialog = useCallback((id: string) => {
    setMounted((ids) => (ids.has(id) ? ids : new Set([...ids, id])));
    setDialog(id);
  }, []);

  useGlobalShortcuts(togglePalette);

  return (
    <>
      <SearchTrigger ref={trigger} onOpen={openPalette} />
      <CommandPalette open={paletteOpen} onOpenChange={setPaletteOpen} restoreFocus={restoreFocus} openDialog={openDialog} />
      {paletteCommands.map(
        (command) =>
          'opens' in command &&
          mounted.has(command.id) && (
            <Suspense key={command.id} fallback={null}>
              <command.opens
                open={dialog === command.id}
                onOpenChange={(open) => setDialog(open ? command.id : null)}
                restoreFocus={restoreFocus}
              />
            </Suspense>
          ),
      )}
    </>
  );
}
