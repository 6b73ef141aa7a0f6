import type { NotificationFieldsFragment } from '../../../src/gql/graphql';
import { toApiError } from '../../api/toApiError';
import { useT } from '../../i18n/useLocale';
import { useShell } from '../../shell/context/useShell';
import { useNotificationText } from '../useNotificationText';

export interface NotificationListProps {
  readonly items: readonly NotificationFieldsFragment[] | undefined;
  readonly loading: boolean;
  readonly error: unknown;
  readonly onOpen: (notification: NotificationFieldsFragment) => void;
}

const PLACEHOLDER_ROWS = 3;

/** The list of the current view: placeholders while loading, the error's message, an empty note, or the rows. */
export function NotificationList({ items, loading, error, onOpen }: NotificationListProps) {
  const t = useT();
  const { formatters } = useShell();
  const textOf = useNotificationText();

  if (items === undefined && error) {
    return (
      <p className="notification-panel__state" role="alert">
        {t(`errors.${toApiError(error).code}`)}
      </p>
    );
  }
  if (items === undefined || (loading && items.length === 0)) {
    return (
      <ul className="notification-list" aria-busy="true">
        {Array.from({ length: PLACEHOLDER_ROWS }, (_, index) => (
          <li key={index} className="notification-row notification-row--placeholder" aria-hidden="true" />
        ))}
      </ul>
    );
  }
  if (items.length === 0) return <p className="notification-panel__state">{t('notifications.centre.empty')}</p>;

  const newestFirst = [...items].sort((a, b) => Date.parse(b.createdAt) - Date.parse(a.createdAt));
  return (
    <ul className="notification-list">
      {newestFirst.map((item) => {
        const unseen = item.seenAt === null;
        return (
          <li key={item.id}>
            <button
              type="button"
              className={unseen ? 'notification-row notification-row--unseen' : 'notification-row'}
              onClick={() => onOpen(item)}
            >
              {unseen && <span className="notification-row__dot" aria-hidden="true" />}
              <span className="notification-row__text">{textOf(item)}</span>
              {unseen && <span className="visually-hidden">{t('notifications.centre.unread')}</span>}
              <time className="notification-row__time" dateTime={item.createdAt}>
                {formatters.dateTime(item.createdAt)}
              </time>
            </button>
          </li>
        );
      })}
    </ul>
  );
}
