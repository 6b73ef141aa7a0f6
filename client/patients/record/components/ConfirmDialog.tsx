import * as AlertDialog from '@radix-ui/react-alert-dialog';
import { useLocale } from '../../../foundation/i18n/useLocale';

export interface ConfirmDialogProps {
  readonly open: boolean;
  readonly title: string;
  readonly body: string;
  readonly confirmLabel: string;
  readonly busy?: boolean;
  readonly onConfirm: () => void;
  readonly onCancel: () => void;
}

/** A question before an action; the focus starts on "Cancel", and the dialog stays while the action runs. */
export function ConfirmDialog({ open, title, body, confirmLabel, busy = false, onConfirm, onCancel }: ConfirmDialogProps) {
  const { t, dir } = useLocale();
  return (
    <AlertDialog.Root open={open} onOpenChange={(next) => !next && !busy && onCancel()}>
      <AlertDialog.Portal>
        <AlertDialog.Overlay className="record-confirm__overlay" />
        <AlertDialog.Content className="record-confirm" dir={dir}>
          <AlertDialog.Title className="record-confirm__title">{title}</AlertDialog.Title>
          <AlertDialog.Description>{body}</AlertDialog.Description>
          <div className="record-confirm__actions">
            <AlertDialog.Cancel className="button button--quiet" disabled={busy}>
              {t('patientProfile.actions.cancel')}
            </AlertDialog.Cancel>
            <AlertDialog.Action
              className="button"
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
