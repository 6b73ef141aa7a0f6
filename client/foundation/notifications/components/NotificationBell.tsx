import * as Popover from '@radix-ui/react-popover';
import { useState } from 'react';
import { useLocale } from '../../i18n/useLocale';
import { useShell } from '../../shell/context/useShell';
import { badgeText } from '../badge';
import { useNotificationCentre } from '../useNotificationCentre';
import { NotificationPanel } from './NotificationPanel';
import { NotificationSettingsDialog } from './NotificationSettingsDialog';
import '../notifications.css';

function BellIcon() {
  return (
    <svg className="notification-bell__icon" viewBox="0 0 24 24" aria-hidden="true" focusable="false">
      <path
        d="M12 3a6 6 0 0 0-6 6v3.6L4.3 16h15.4L18 12.6V9a6 6 0 0 0-6-6Zm-2 15a2 2 0 0 0 4 0"
        fill="none"
        stroke="currentColor"
        strokeWidth="1.8"
        strokeLinejoin="round"
      />
    </svg>
  );
}

/** The bell in the top bar: the unseen count, the panel, the settings and the announcement of new arrivals. */
export function NotificationBell() {
  const { t, dir } = useLocale();
  const { formatters } = useShell();
  const centre = useNotificationCentre();
  const [settingsOpen, setSettingsOpen] = useState(false);
  const badge = badgeText(centre.unseenCount, (value) => formatters.number(value));
  // Until the list has answered, the count is unknown: the bell does not claim that nothing is unread.
  const label = centre.countKnown
    ? t('notifications.centre.bell', { count: centre.unseenCount })
    : t('notifications.centre.title');

  const openSettings = () => {
    centre.setOpen(false);
    setSettingsOpen(true);
  };

  return (
    <>
      <Popover.Root open={centre.open} onOpenChange={centre.setOpen}>
        <Popover.Trigger className="notification-bell" aria-label={label}>
          <BellIcon />
          {badge !== null && (
            <span className="notification-bell__badge" aria-hidden="true">
              {badge}
            </span>
          )}
        </Popover.Trigger>
        <Popover.Portal>
          <Popover.Content className="notification-popover" dir={dir} align="end" sideOffset={6}>
            <NotificationPanel centre={centre} onOpenSettings={openSettings} />
          </Popover.Content>
        </Popover.Portal>
      </Popover.Root>
      <div className="visually-hidden" aria-live="polite" role="status">
        {centre.announcement}
      </div>
      <NotificationSettingsDialog open={settingsOpen} onOpenChange={setSettingsOpen} />
    </>
  );
}
