import { InMemoryCache } from '@apollo/client';
import { describe, expect, it } from 'vitest';
import { NotificationsDocument, type NotificationFieldsFragment } from '../../src/gql/graphql';
import { typePolicies } from '../api/typePolicies';
import type { NotificationCategory } from '../../src/gql/contract';
import { applyNotificationEvent, listVariables } from './notificationCache';

type Item = NotificationFieldsFragment & { readonly __typename: 'Notification' };

function notification(id: string, overrides: Partial<NotificationFieldsFragment> = {}): Item {
  return {
    __typename: 'Notification', id, category: 'APPOINTMENTS', titleKey: 'notifications.taskAssigned', params: {},
    entityType: 'Task', entityId: null, seenAt: null, createdAt: '2026-12-16T08:00:00Z', ...overrides,
  };
}

type View = [NotificationCategory | null, boolean];
const APPOINTMENT_VIEWS: View[] = [[null, false], [null, true], ['APPOINTMENTS', false], ['APPOINTMENTS', true]];

function cacheWith(views: readonly View[], items: Item[], unseen = 3) {
  const cache = new InMemoryCache({ typePolicies });
  for (const [category, unseenOnly] of views) {
    cache.writeQuery({
      query: NotificationsDocument,
      variables: listVariables(category, unseenOnly),
      data: {
        unseenNotificationCount: unseen,
        notifications: { items, total: items.length + 10, page: 1, pageSize: 20 },
      },
    });
  }
  return cache;
}

function list(cache: InMemoryCache, [category, unseenOnly]: View) {
  return cache.readQuery({ query: NotificationsDocument, variables: listVariables(category, unseenOnly) });
}

describe('live notification events in the cache', () => {
  it('puts a new notification once at the top of every list it belongs to, and nowhere else', () => {
    const cache = cacheWith([...APPOINTMENT_VIEWS, ['INVOICES', false]], [notification('old')]);
    const event = { notification: notification('new'), unseenCount: 4 };

    expect(applyNotificationEvent(cache, event)).toBe(true);
    expect(applyNotificationEvent(cache, event)).toBe(true);

    for (const view of APPOINTMENT_VIEWS) {
      const data = list(cache, view)!;
      expect(data.notifications.items.map((item) => item.id)).toEqual(['new', 'old']);
      expect(data.notifications.total).toBe(12);
      expect(data.unseenNotificationCount).toBe(4);
    }
    expect(list(cache, ['INVOICES', false])!.notifications.items.map((item) => item.id)).toEqual(['old']);
  });

  it('keeps a full page at twenty', () => {
    const twenty = Array.from({ length: 20 }, (_, index) => notification(`n${index}`));
    const cache = cacheWith([[null, false]], twenty);
    applyNotificationEvent(cache, { notification: notification('new'), unseenCount: 21 });
    const items = list(cache, [null, false])!.notifications.items;
    expect(items).toHaveLength(20);
    expect(items[0]!.id).toBe('new');
    expect(items.at(-1)!.id).toBe('n18');
  });

  it('only marks seen and sets the count for a notification seen elsewhere', () => {
    const cache = cacheWith(APPOINTMENT_VIEWS, [notification('a')], 5);
    const seenAt = '2026-12-16T09:00:00Z';

    expect(applyNotificationEvent(cache, { notification: notification('a', { seenAt }), unseenCount: 4 })).toBe(false);
    expect(applyNotificationEvent(cache, { notification: notification('b', { seenAt }), unseenCount: 4 })).toBe(false);

    for (const view of APPOINTMENT_VIEWS) {
      const data = list(cache, view)!;
      expect(data.notifications.items).toEqual([notification('a', { seenAt })]);
      expect(data.notifications.total).toBe(11);
      expect(data.unseenNotificationCount).toBe(4);
    }
  });
});
