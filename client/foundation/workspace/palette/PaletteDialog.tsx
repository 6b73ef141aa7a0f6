import * as Dialog from '@radix-ui/react-dialog';
import type { ReactNode } from 'react';

export interface PaletteDialogProps {
  readonly open: boolean;
  readonly onOpenChange: (open: boolean) => void;
  /** Puts the focus back once the dialog has closed. */
  readonly restoreFocus: () => void;
  readonly title: string;
  readonly description: string;
  /** The title and description are for screen readers only. */
  readonly quietHeading?: boolean;
  readonly children: ReactNode;
}

/** The frame the palette's dialogs share: overlay, content, heading, and focus handed back on close. */
export function PaletteDialog({ open, onOpenChange, restoreFocus, title, description, quietHeading = false, children }: PaletteDialogProps) {
  return (
    <Dialog.Root open={open} onOpenChange={onOpenChange}>
      <Dialog.Portal>
        <Dialog.Overlay className="palette-overlay" />
        <Dialog.Content
          className="palette"
          onCloseAutoFocus={(event) => {
            event.preventDefault();
            restoreFocus();
          }}
        >
          <Dialog.Title className={quietHeading ? 'palette__hidden' : 'palette__title'}>{title}</Dialog.Title>
          <Dialog.Description className={quietHeading ? 'palette__hidden' : 'palette__description'}>
            {description}
          </Dialog.Description>
          {children}
        </Dialog.Content>
      </Dialog.Portal>
    </Dialog.Root>
  );
}
