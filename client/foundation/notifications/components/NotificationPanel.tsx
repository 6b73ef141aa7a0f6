import { useId, useRef } from 'react';
import { useT } from '../../i18n/useLocale';
import { categoryLabelKey } from '../categories';
import type { NotificationCentre } from '../useNotificationCentre';
import { CategoryChips } from './CategoryChips';
import { NotificationList } from './NotificationList';

export interface NotificationPanelProps {
  readonly centre: NotificationCentre;
  readonly onOpenSettings: () => void;
}

/** The panel under the bell: title, filters, marking as seen, the settings button and the list. */
export function NotificationPanel({ centre, onOpenSettings }: NotificationPanelProps) {
  const t = useT();
  const titleId = useId();
  const title = useRef<HTMLHeadingElement>(null);
  const { category, list } = centre;

  const markAll = () => {
    centre.markAllSeen();
    title.current?.focus();
  };

  return (
    <section className="notification-panel" aria-labelledby={titleId}>
      <header className="notification-panel__header">
        <h2 id={titleId} ref={title} tabIndex={-1} className="notification-panel__title">
          {t('notifications.centre.title')}
        </h2>
        <button type="button" className="notification-panel__settings" onClick={onOpenSettings}>
          {t('notifications.centre.settings.open')}
        </button>
      </header>
      <CategoryChips selected={category} counts={centre.counts} onSelect={centre.setCategory} />
      <div className="notification-panel__tools">
        <label className="notification-panel__switch">
          <input
            type="checkbox"
            role="switch"
            checked={centre.unseenOnly}
            onChange={(event) => centre.setUnseenOnly(event.target.checked)}
          />
          {t('notifications.centre.unseenOnly')}
        </label>
        {centre.hasUnseenInView && (
          <button type="button" className="link-button" onClick={markAll}>
            {category === null
              ? t('notifications.centre.markAll')
              : t('notifications.centre.markAllCategory', { category: t(categoryLabelKey(category)) })}
          </button>
        )}
      </div>
      <NotificationList
        items={list.data?.notifications.items}
        loading={list.loading}
        error={list.error}
        onOpen={centre.openNotification}
      />
    </section>
  );
}
