import type { ApolloCache } from '@apollo/client';
import {
  NotificationsDocument,
  NotificationCountsDocument,
  type NotificationFieldsFragment,
  type NotificationFilter,
  type NotificationsQueryVariables,
} from '../../src/gql/graphql';
import type { NotificationCategory } from '../../src/gql/contract';

/** The centre shows the first page only. */
export const PAGE_SIZE = 20;

/** The list's variables for a view; the same view always gives the same variables, so it meets the same cache entry. */
export function listVariables(category: NotificationCategory | null, unseenOnly: boolean): NotificationsQueryVariables {
  const filter: NotificationFilter = {};
  if (category !== null) filter.category = category;
  if (unseenOnly) filter.unseenOnly = true;
  return { filter, page: { page: 1, pageSize: PAGE_SIZE } };
}

/** The views a notification of this category is listed in: all and its own category, each with and without the switch. */
function viewsOf(category: NotificationCategory): NotificationsQueryVariables[] {
  return [null, category].flatMap((view) => [listVariables(view, false), listVariables(view, true)]);
}

export function setUnseenCount(cache: ApolloCache, count: number): void {
  cache.modify({ id: 'ROOT_QUERY', fields: { unseenNotificationCount: () => Math.max(0, count) } });
}

export function markSeenInCache(cache: ApolloCache, ids: readonly string[], seenAt: string): void {
  for (const id of ids) {
    cache.modify({ id: cache.identify({ __typename: 'Notification', id }), fields: { seenAt: () => seenAt } });
  }
}

/** Sets the cached per-category counts of a category (or of all) to zero. */
export function clearCounts(cache: ApolloCache, category: NotificationCategory | null): void {
  cache.updateQuery({ query: NotificationCountsDocument }, (data) => {
    if (!data) return data;
    const { notificationCounts: counts } = data;
    const byCategory = counts.byCategory.map((entry) =>
      category === null || entry.category === category ? { ...entry, unseen: 0 } : entry,
    );
    const cleared = counts.byCategory.find((entry) => entry.category === category)?.unseen ?? counts.total;
    return { notificationCounts: { ...counts, total: Math.max(0, counts.total - cleared), byCategory } };
  });
}

export interface NotificationEvent {
  readonly notification: NotificationFieldsFragment;
  readonly unseenCount: number;
}

/**
 * Brings the cache up to date with an event. A notification seen elsewhere is only marked seen; a new one goes to
 * the top of every cached list it belongs to, unless it is there already. Answers whether it was new.
 */
export function applyNotificationEvent(cache: ApolloCache, { notification, unseenCount }: NotificationEvent): boolean {
  const item = { ...notification, __typename: 'Notification' as const };
  if (notification.seenAt !== null) {
    markSeenInCache(cache, [notification.id], notification.seenAt);
    setUnseenCount(cache, unseenCount);
    return false;
  }
  for (const variables of viewsOf(notification.category)) {
    cache.updateQuery({ query: NotificationsDocument, variables }, (data) => {
      if (!data || data.notifications.items.some((listed) => listed.id === notification.id)) return data;
      const { notifications } = data;
      return {
        ...data,
        notifications: {
          ...notifications,
          items: [item, ...notifications.items].slice(0, PAGE_SIZE),
          total: notifications.total + 1,
        },
      };
    });
  }
  setUnseenCount(cache, unseenCount);
  return true;
}
