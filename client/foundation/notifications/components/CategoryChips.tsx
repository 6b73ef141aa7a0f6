import { useState } from 'react';
import type { NotificationCountsQuery } from '../../../src/gql/graphql';
import { useT } from '../../i18n/useLocale';
import { useShell } from '../../shell/context/useShell';
import { NOTIFICATION_CATEGORIES, type NotificationCategory } from '../../../src/gql/contract';
import { categoryLabelKey } from '../categories';

/** How many chips show before the rest fold away behind "More categories". */
export const VISIBLE_CHIPS = 4;

export interface CategoryChipsProps {
  readonly selected: NotificationCategory | null;
  readonly counts: NotificationCountsQuery['notificationCounts'] | undefined;
  readonly onSelect: (category: NotificationCategory | null) => void;
}

/** "All" and one chip per category, each with its unseen count once the counts are known. */
export function CategoryChips({ selected, counts, onSelect }: CategoryChipsProps) {
  const t = useT();
  const { formatters } = useShell();
  const [expanded, setExpanded] = useState(false);

  const labelOf = (category: NotificationCategory | null): string => {
    const label = category === null ? t('notifications.centre.all') : t(categoryLabelKey(category));
    const count =
      category === null ? counts?.total : counts?.byCategory.find((entry) => entry.category === category)?.unseen;
    return count === undefined ? label : t('notifications.centre.chip', { label, count: formatters.number(count) });
  };

  const chips: (NotificationCategory | null)[] = [null, ...NOTIFICATION_CATEGORIES];
  const shown = expanded ? chips : chips.filter((chip, index) => index < VISIBLE_CHIPS || chip === selected);

  return (
    <div className="notification-chips" role="group" aria-label={t('notifications.centre.categories')}>
      {shown.map((chip) => (
        <button
          key={chip ?? 'all'}
          type="button"
          className="notification-chip"
          aria-pressed={chip === selected}
          onClick={() => onSelect(chip)}
        >
          {labelOf(chip)}
        </button>
      ))}
      <button
        type="button"
        className="notification-chip notification-chip--more"
        aria-expanded={expanded}
        onClick={() => setExpanded((value) => !value)}
      >
        {t(expanded ? 'notifications.centre.fewerCategories' : 'notifications.centre.moreCategories')}
      </button>
    </div>
  );
}
