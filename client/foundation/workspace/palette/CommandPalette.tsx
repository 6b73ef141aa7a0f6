import { useT } from '../../i18n/useLocale';
import { PaletteBody } from './PaletteBody';
import { PaletteDialog } from './PaletteDialog';

export interface CommandPaletteProps {
  readonly open: boolean;
  readonly onOpenChange: (open: boolean) => void;
  /** Puts the focus back once the palette has closed. */
  readonly restoreFocus: () => void;
  /** Opens the dialog of the module command with this id. */
  readonly openDialog: (commandId: string) => void;
}

/** The command palette dialog; its list starts afresh each time it opens. */
export function CommandPalette({ open, onOpenChange, restoreFocus, openDialog }: CommandPaletteProps) {
  const t = useT();
  return (
    <PaletteDialog
      open={open}
      onOpenChange={onOpenChange}
      restoreFocus={restoreFocus}
      title={t('search.title')}
      description={t('search.description')}
      quietHeading
    >
      <PaletteBody close={() => onOpenChange(false)} openDialog={openDialog} />
    </PaletteDialog>
  );
}
