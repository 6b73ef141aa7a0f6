import * as Dialog from '@radix-ui/react-dialog';
import type { ReactNode } from 'react';
import { useLocale } from '../../../foundation/i18n/useLocale';
import './tools.css';

export interface ToolDialogProps {
  readonly open: boolean;
  readonly onOpenChange: (open: boolean) => void;
  /** While a request runs the dialog cannot be closed. */
  readonly busy: boolean;
  readonly title: string;
  readonly description?: ReactNode;
  readonly children: ReactNode;
}

/** The frame of the directory tools' dialogs: overlay, heading, and no closing while busy. */
export function ToolDialog({ open, onOpenChange, busy, title, description, children }: ToolDialogProps) {
  const { dir } = useLocale();
  const keepWhileBusy = (event: Event) => {
    if (busy) event.preventDefault();
  };
  return (
    <Dialog.Root open={open} onOpenChange={(next) => (busy && !next ? undefined : onOpenChange(next))}>
      <Dialog.Portal>
        <Dialog.Overlay className="tool-dialog__overlay" />
        <Dialog.Content
          className="tool-dialog"
          dir={dir}
          aria-busy={busy}
          onEscapeKeyDown={keepWhileBusy}
          onPointerDownOutside={keepWhileBusy}
          onInteractOutside={keepWhileBusy}
          {...(description === undefined ? { 'aria-describedby': undefined } : {})}
        >
          <Dialog.Title className="tool-dialog__title">{title}</Dialog.Title>
          {description !== undefined && <Dialog.Description className="tool-dialog__description">{description}</Dialog.Description>}
          {children}
        </Dialog.Content>
      </Dialog.Portal>
    </Dialog.Root>
  );
}
