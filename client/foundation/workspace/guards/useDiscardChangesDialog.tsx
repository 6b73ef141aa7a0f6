import { useCallback, useState, type ReactElement } from 'react';
import { useT } from '../../i18n/useLocale';
import { DiscardPrompt } from './DiscardPrompt';

export interface DiscardChangesDialog {
  /** Closes at once when nothing is unsaved; otherwise asks first. */
  readonly requestClose: () => void;
  /** Render it with the dialog or panel: the "Discard changes?" question while it asks. */
  readonly prompt: ReactElement;
}

/** For dialogs and side panels: closing with unsaved changes asks "Discard changes?" first. */
export function useDiscardChangesDialog(dirty: boolean, close: () => void): DiscardChangesDialog {
  const t = useT();
  const [asking, setAsking] = useState(false);
  const requestClose = useCallback(() => {
    if (dirty) setAsking(true);
    else close();
  }, [dirty, close]);

  const prompt = (
    <DiscardPrompt
      open={asking}
      message={t('shell.unsavedChanges.closing')}
      onKeep={() => setAsking(false)}
      onDiscard={() => {
        setAsking(false);
        close();
      }}
    />
  );
  return { requestClose, prompt };
}
