import * as AlertDialog from '@radix-ui/react-alert-dialog';
import { useLocale } from '../i18n/useLocale';
import './dialog.css';

export interface ConfirmDialogProps {
  readonly open: boolean;
  readonly title: string;
  readonly body?: string;
  readonly confirmLabel: string;
  /** Defaults to the common "Cancel". */
  readonly cancelLabel?: string;
  /** 'danger' for an action that deletes. */
  readonly tone?: 'normal' | 'danger';
  /** While the action runs: both buttons are disabled and the dialog cannot be dismissed. */
  readonly busy?: boolean;
  /** Why the last attempt failed; the dialog stays open with it. */
  readonly error?: string | null;
  readonly onConfirm: () => void;
  readonly onCancel: () => void;
}

/**
 * A question before an action. The focus starts on the cancel button; confirming leaves the dialog open, and the
 * owner closes it once the action is over.
 */
export function ConfirmDialog({
  open,
  title,
  body,
  confirmLabel,
  cancelLabel,
  tone = 'normal',
  busy = false,
  error = null,
  onConfirm,
  onCancel,
}: ConfirmDialogProps) {
  const { t, dir } = useLocale();
  const keepWhileBusy = (event: Event) => {
    if (busy) event.preventDefault();
  };
  return (
    <AlertDialog.Root open={open} onOpenChange={(next) => !next && !busy && onCancel()}>
      <AlertDialog.Portal>
        <AlertDialog.Overlay className="dialog__overlay dialog__overlay--question" />
        <AlertDialog.Content
          className="dialog dialog--question"
          dir={dir}
          aria-busy={busy}
          onEscapeKeyDown={keepWhileBusy}
          {...(body === undefined ? { 'aria-describedby': undefined } : {})}
        >
          <AlertDialog.Title className="dialog__title">{title}</AlertDialog.Title>
          {body !== undefined && <AlertDialog.Description className="dialog__description">{body}</AlertDialog.Description>}
          {error !== null && (
            <p className="dialog__error" role="alert">
              {error}
            </p>
          )}
          <div className="dialog__footer">
            <AlertDialog.Cancel className="button button--quiet" disabled={busy}>
              {cancelLabel ?? t('common.cancel')}
            </AlertDialog.Cancel>
            <AlertDialog.Action
              className={tone === 'danger' ? 'button button--danger' : 'button'}
              disabled={busy}
              onClick={(event) => {
                event.preventDefault(); // the owner closes the dialog once the action is over
                onConfirm();
              }}
            >
              {confirmLabel}
            </AlertDialog.Action>
          </div>
        </AlertDialog.Content>
      </AlertDialog.Portal>
    </AlertDialog.Root>
  );
}
