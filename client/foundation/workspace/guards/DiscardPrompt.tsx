import * as AlertDialog from '@radix-ui/react-alert-dialog';
import { useLocale } from '../../i18n/useLocale';
import './discardPrompt.css';

export interface DiscardPromptProps {
  readonly open: boolean;
  /** What is lost: leaving the screen or closing the dialog. */
  readonly message: string;
  readonly onKeep: () => void;
  readonly onDiscard: () => void;
}

/** "Discard changes?": the focus starts on "Keep editing"; Escape keeps editing too. */
export function DiscardPrompt({ open, message, onKeep, onDiscard }: DiscardPromptProps) {
  const { t, dir } = useLocale();
  return (
    <AlertDialog.Root open={open} onOpenChange={(next) => !next && onKeep()}>
      <AlertDialog.Portal>
        <AlertDialog.Overlay className="discard-prompt__overlay" />
        <AlertDialog.Content className="discard-prompt" dir={dir}>
          <AlertDialog.Title className="discard-prompt__title">{t('shell.unsavedChanges.title')}</AlertDialog.Title>
          <AlertDialog.Description className="discard-prompt__message">{message}</AlertDialog.Description>
          <div className="discard-prompt__actions">
            <AlertDialog.Cancel className="discard-prompt__keep">{t('shell.unsavedChanges.keep')}</AlertDialog.Cancel>
            <AlertDialog.Action
              className="discard-prompt__discard"
              onClick={(event) => {
                event.preventDefault(); // the owner closes the prompt; it must not also count as keeping
                onDiscard();
              }}
            >
              {t('shell.unsavedChanges.discard')}
            </AlertDialog.Action>
          </div>
        </AlertDialog.Content>
      </AlertDialog.Portal>
    </AlertDialog.Root>
  );
}
