import * as Dialog from '@radix-ui/react-dialog';
import { useT } from '../../i18n/useLocale';
import { PaletteBody } from './PaletteBody';

export interface CommandPaletteProps {
  readonly open: boolean;
  readonly onOpenChange: (open: boolean) => void;
  /** Puts the focus back once the palette has closed. */
  readonly restoreFocus: () => void;
  readonly collectPayment: () => void;
}

/** The command palette dialog; its list starts afresh each time it opens. */
export function CommandPalette({ open, onOpenChange, restoreFocus, collectPayment }: CommandPaletteProps) {
  const t = useT();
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
          <Dialog.Title className="palette__hidden">{t('search.title')}</Dialog.Title>
          <Dialog.Description className="palette__hidden">{t('search.description')}</Dialog.Description>
          <PaletteBody close={() => onOpenChange(false)} collectPayment={collectPayment} />
        </Dialog.Content>
      </Dialog.Portal>
    </Dialog.Root>
  );
}
