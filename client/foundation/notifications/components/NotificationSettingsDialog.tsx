import * as Dialog from '@radix-ui/react-dialog';
import { toApiError } from '../../api/toApiError';
import { useLocale } from '../../i18n/useLocale';
import { categoryLabelKey } from '../categories';
import { useNotificationSettings } from '../useNotificationSettings';
import '../../dialogs/dialog.css';
import '../notifications.css';

export interface NotificationSettingsDialogProps {
  readonly open: boolean;
  readonly onOpenChange: (open: boolean) => void;
}

const PLACEHOLDER_ROWS = 8;

/** "Notification settings": in-app and push per category; push waits for in-app. */
export function NotificationSettingsDialog({ open, onOpenChange }: NotificationSettingsDialogProps) {
  const { t, dir } = useLocale();
  const { settings, change } = useNotificationSettings(open);
  const rows = settings.data?.notificationSettings;

  let body;
  if (rows === undefined && settings.error) {
    body = <p role="alert">{t(`errors.${toApiError(settings.error).code}`)}</p>;
  } else if (rows === undefined) {
    body = (
      <ul className="notification-settings" aria-busy="true">
        {Array.from({ length: PLACEHOLDER_ROWS }, (_, index) => (
          <li key={index} className="notification-settings__row notification-row--placeholder" aria-hidden="true" />
        ))}
      </ul>
    );
  } else {
    body = (
      <table className="notification-settings">
        <thead>
          <tr>
            <th scope="col" />
            <th scope="col">{t('notifications.centre.settings.inApp')}</th>
            <th scope="col">{t('notifications.centre.settings.push')}</th>
          </tr>
        </thead>
        <tbody>
          {rows.map((row) => {
            const label = t(categoryLabelKey(row.category));
            return (
              <tr key={row.category}>
                <th scope="row">{label}</th>
                <td>
                  <input
                    type="checkbox"
                    role="switch"
                    aria-label={`${label}: ${t('notifications.centre.settings.inApp')}`}
                    checked={row.inApp}
                    onChange={(event) => change({ category: row.category, inApp: event.target.checked, push: row.push })}
                  />
                </td>
                <td>
                  <input
                    type="checkbox"
                    role="switch"
                    aria-label={`${label}: ${t('notifications.centre.settings.push')}`}
                    checked={row.push}
                    disabled={!row.inApp}
                    onChange={(event) => change({ category: row.category, inApp: row.inApp, push: event.target.checked })}
                  />
                </td>
              </tr>
            );
          })}
        </tbody>
      </table>
    );
  }

  return (
    <Dialog.Root open={open} onOpenChange={onOpenChange}>
      <Dialog.Portal>
        <Dialog.Overlay className="dialog__overlay" />
        <Dialog.Content className="dialog" dir={dir}>
          <Dialog.Title className="dialog__title">{t('notifications.centre.settings.title')}</Dialog.Title>
          <Dialog.Description className="dialog__description">{t('notifications.centre.settings.description')}</Dialog.Description>
          <p className="dialog__hint">{t('notifications.centre.settings.pushHint')}</p>
          {body}
          <div className="dialog__footer">
            <Dialog.Close className="button">{t('notifications.centre.settings.close')}</Dialog.Close>
          </div>
        </Dialog.Content>
      </Dialog.Portal>
    </Dialog.Root>
  );
}
