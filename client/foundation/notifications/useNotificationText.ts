import { useCallback, useMemo } from 'react';
import { useT } from '../i18n/useLocale';
import { useCompanyMoney } from '../shell/context/useCompanyMoney';
import { useShell } from '../shell/context/useShell';
import type { NotificationItem } from './notification';
import { notificationText, type TextFormatters } from './notificationText';

/** A notification's text in the page's language, with the clinic's money and time zone. */
export function useNotificationText(): (notification: Pick<NotificationItem, 'titleKey' | 'params'>) => string {
  const t = useT();
  const { formatters } = useShell();
  const money = useCompanyMoney();
  const format = useMemo<TextFormatters>(
    () => ({ companyMoney: (minor) => money.inText(minor), dateTime: (instant) => formatters.dateTime(instant) }),
    [money, formatters],
  );
  return useCallback((notification) => notificationText(notification, t, format), [t, format]);
}
