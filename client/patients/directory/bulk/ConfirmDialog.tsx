import { useLocale } from '../../../foundation/i18n/useLocale';
import { ToolDialog } from './ToolDialog';

export interface ConfirmDialogProps {
  readonly open: boolean;
  readonly onOpenChange: (open: boolean) => void;
  readonly busy: boolean;
  readonly title: string;
  readonly description: string;
  readonly confirmLabel: string;
  /** Why the last attempt failed; the dialog stays open with it. */
  readonly error: string | null;
  readonly onConfirm: () => void;
}

/** Asks before an action that is hard to undo. */
export function ConfirmDialog({ open, onOpenChange, busy, title, description, confirmLabel, error, onConfirm }: ConfirmDialogProps) {
  const { t } = useLocale();
  return (
    <ToolDialog open={open} onOpenChange={onOpenChange} busy={busy} title={title} description={description}>
      {error !== null && (
        <p className="tool-dialog__error" role="alert">
          {error}
        </p>
      )}
      <div className="tool-dialog__actions">
        <button type="button" className="button tool-quiet" disabled={busy} onClick={() => onOpenChange(false)}>
          {t('patientTools.cancel')}
        </button>
        <button type="button" className="button" disabled={busy} onClick={onConfirm}>
          {confirmLabel}
        </button>
      </div>
    </ToolDialog>
  );
}
