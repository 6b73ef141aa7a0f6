import * as Dialog from '@radix-ui/react-dialog';
import { useLayoutEffect, useRef, type ReactNode } from 'react';
import { useLocale } from '../i18n/useLocale';
import { useDiscardChangesDialog } from '../workspace/guards/useDiscardChangesDialog';
import './dialog.css';

export interface FormDialogProps {
  readonly open: boolean;
  /** Closes the dialog: after cancelling (and discarding unsaved changes) or once the owner has saved. */
  readonly onClose: () => void;
  readonly title: string;
  readonly description?: ReactNode;
  /** While a write runs: nothing closes the dialog and its buttons wait. */
  readonly busy: boolean;
  /** Why the last save was refused, when no field took it. */
  readonly failure?: string | null;
  /** Unsaved changes: closing asks "Discard changes?" first. */
  readonly dirty?: boolean;
  readonly onSubmit: () => void;
  readonly submitLabel: string;
  /** False holds the submit button back (nothing to save from yet). */
  readonly canSubmit?: boolean;
  /** Defaults to the common "Cancel". */
  readonly cancelLabel?: string;
  /** Further actions at the footer's start (delete, clear). */
  readonly extraActions?: ReactNode;
  readonly size?: 'normal' | 'wide';
  readonly children: ReactNode;
}

/**
 * A dialog that edits something: title, the form's fields, the refusal that no field took, and the footer. It
 * cannot be closed while busy, asks before dropping unsaved changes, and gives the focus back to whatever opened it.
 */
export function FormDialog({
  open,
  onClose,
  title,
  description,
  busy,
  failure = null,
  dirty = false,
  onSubmit,
  submitLabel,
  canSubmit = true,
  cancelLabel,
  extraActions,
  size = 'normal',
  children,
}: FormDialogProps) {
  const { t, dir } = useLocale();
  const discard = useDiscardChangesDialog(dirty, onClose);
  // Whatever had the focus when the dialog opened gets it back on closing; this runs before the dialog moves it.
  const opener = useRef<HTMLElement | null>(null);
  useLayoutEffect(() => {
    if (open && document.activeElement instanceof HTMLElement) opener.current = document.activeElement;
  }, [open]);
  const keepWhileBusy = (event: Event) => {
    if (busy) event.preventDefault();
  };
  return (
    <Dialog.Root open={open} onOpenChange={(next) => !next && !busy && discard.requestClose()}>
      <Dialog.Portal>
        <Dialog.Overlay className="dialog__overlay" />
        <Dialog.Content
          className={size === 'wide' ? 'dialog dialog--wide' : 'dialog'}
          dir={dir}
          aria-busy={busy}
          onEscapeKeyDown={keepWhileBusy}
          onInteractOutside={keepWhileBusy}
          onCloseAutoFocus={(event) => {
            event.preventDefault();
            opener.current?.focus();
          }}
          {...(description === undefined ? { 'aria-describedby': undefined } : {})}
        >
          <Dialog.Title className="dialog__title">{title}</Dialog.Title>
          {description !== undefined && <Dialog.Description className="dialog__description">{description}</Dialog.Description>}
          <form
            className="dialog__body"
            noValidate
            onSubmit={(event) => {
              event.preventDefault();
              if (!busy) onSubmit();
            }}
          >
            {children}
            {failure !== null && (
              <p className="dialog__error" role="alert">
                {failure}
              </p>
            )}
            <div className="dialog__footer">
              {extraActions !== undefined && <div className="dialog__footer-start">{extraActions}</div>}
              <button type="button" className="button button--quiet" disabled={busy} onClick={discard.requestClose}>
                {cancelLabel ?? t('common.cancel')}
              </button>
              <button type="submit" className="button" disabled={busy || !canSubmit}>
                {submitLabel}
              </button>
            </div>
          </form>
          {discard.prompt}
        </Dialog.Content>
      </Dialog.Portal>
    </Dialog.Root>
  );
}
