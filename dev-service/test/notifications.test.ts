import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { NOTIFICATION_CATEGORIES } from '../src/generated/contract.js';
import { codeOf, startHarness, type Harness } from './harness.js';
import { signedIn } from './signedIn.js';

const NOTIFICATIONS = `query Notifications($filter: NotificationFilter, $page: PageInput) {
  notifications(filter: $filter, page: $page) { items { id category titleKey params entityType entityId seenAt createdAt } total page pageSize }
  unseenNotificationCount
}`;
const COUNTS = `query NotificationCounts { notificationCounts { total byCategory { category unseen } } }`;
const MARK_SEEN = `mutation MarkNotificationsSeen($ids: [ID!]!) { markNotificationsSeen(ids: $ids) }`;
const MARK_ALL = `mutation MarkAllNotificationsSeen($category: NotificationCategory) { markAllNotificationsSeen(category: $category) }`;
const SETTINGS = `query NotificationSettings { notificationSettings { category inApp push } }`;
const UPDATE_SETTINGS = `mutation UpdateNotificationSettings($settings: [NotificationSettingInput!]!) {
  updateNotificationSettings(settings: $settings) { category inApp push }
}`;

interface Item {
  id: string;
  category: string;
  seenAt: string | null;
  createdAt: string;
}
interface ListData {
  notifications: { items: Item[]; total: number };
  unseenNotificationCount: number;
}

let h: Harness;
let owner: string;
beforeAll(async () => {
  h = await startHarness();
});
afterEach(() => h.control('POST', 'reset'));
afterAll(() => h.close());

async function list(token: string, filter: Record<string, unknown> = {}) {
  const answer = await h.gql<ListData>(NOTIFICATIONS, { filter, page: { page: 1, pageSize: 20 } }, token);
  expect(answer.errors).toBeUndefined();
  return answer.data!;
}

async function unseenByCategory(token: string) {
  const { data } = await h.gql<{ notificationCounts: { total: number; byCategory: { category: string; unseen: number }[] } }>(COUNTS, {}, token);
  const counts = data!.notificationCounts;
  expect(counts.byCategory.map((row) => row.category)).toEqual(NOTIFICATION_CATEGORIES);
  expect(counts.total).toBe(counts.byCategory.reduce((sum, row) => sum + row.unseen, 0));
  return Object.fromEntries(counts.byCategory.filter((row) => row.unseen > 0).map((row) => [row.category, row.unseen]));
}

describe('notifications', () => {
  // The reset after each test ends every session.
  beforeEach(async () => {
    owner = await signedIn(h, 'owner');
  });

  it('lists the caller’s own notifications newest first, filtered by category and unseen', async () => {
    const all = await list(owner);
    expect(all.notifications.total).toBe(5);
    expect(all.unseenNotificationCount).toBe(3);
    const times = all.notifications.items.map((item) => item.createdAt);
    expect(times).toEqual([...times].sort().reverse());
    expect(all.notifications.items.every((item) => item.id.startsWith('notification-owner-'))).toBe(true);

    expect((await list(owner, { unseenOnly: true })).notifications.items.every((item) => item.seenAt === null)).toBe(true);
    expect((await list(owner, { unseenOnly: true })).notifications.total).toBe(3);
    expect((await list(owner, { category: 'INVOICES' })).notifications.items.map((item) => item.category)).toEqual(['INVOICES']);
    expect(await unseenByCategory(owner)).toEqual({ INVOICES: 1, APPOINTMENTS: 1, TASKS: 1 });
  });

  it('marks seen only the caller’s unseen notifications and answers the new count, never below zero', async () => {
    const reception = await signedIn(h, 'reception');
    const [newest, , , seen] = (await list(owner)).notifications.items;
    const othersUnseen = (await list(reception, { unseenOnly: true })).notifications.items[0].id;

    const marked = await h.gql(MARK_SEEN, { ids: [newest.id, seen.id, othersUnseen, 'notification-none'] }, owner);
    expect(marked.data).toEqual({ markNotificationsSeen: 2 });
    expect((await list(reception)).unseenNotificationCount).toBe(3);
    expect((await list(owner, { category: 'INVOICES' })).notifications.items[0].seenAt).not.toBeNull();
    // Seen again: the time it was first seen stays.
    const firstSeenAt = (await list(owner)).notifications.items[3].seenAt;
    await h.gql(MARK_SEEN, { ids: [seen.id] }, owner);
    expect((await list(owner)).notifications.items[3].seenAt).toBe(firstSeenAt);

    expect((await h.gql(MARK_ALL, { category: 'TASKS' }, owner)).data).toEqual({ markAllNotificationsSeen: 1 });
    expect(await unseenByCategory(owner)).toEqual({ APPOINTMENTS: 1 });
    expect((await h.gql(MARK_ALL, {}, owner)).data).toEqual({ markAllNotificationsSeen: 0 });
    expect((await h.gql(MARK_ALL, {}, owner)).data).toEqual({ markAllNotificationsSeen: 0 });
    expect((await h.gql(MARK_SEEN, { ids: [newest.id] }, owner)).data).toEqual({ markNotificationsSeen: 0 });
  });

  it('needs a signed-in caller', async () => {
    for (const query of [NOTIFICATIONS, COUNTS, SETTINGS]) expect(codeOf(await h.gql(query))).toBe('UNAUTHENTICATED');
    expect(codeOf(await h.gql(MARK_ALL))).toBe('UNAUTHENTICATED');
  });
});

describe('notification settings', () => {
  it('starts with every category on and stores a changed row', async () => {
    const token = await signedIn(h, 'owner');
    const before = (await h.gql<{ notificationSettings: unknown[] }>(SETTINGS, {}, token)).data!.notificationSettings;
    expect(before).toEqual(NOTIFICATION_CATEGORIES.map((category) => ({ category, inApp: true, push: true })));

    const row = { category: 'TASKS', inApp: true, push: false };
    expect((await h.gql(UPDATE_SETTINGS, { settings: [row] }, token)).data).toEqual({ updateNotificationSettings: [row] });
    const after = (await h.gql<{ notificationSettings: { category: string }[] }>(SETTINGS, {}, token)).data!.notificationSettings;
    expect(after.find((setting) => setting.category === 'TASKS')).toEqual(row);
    // The other user keeps their own settings.
    const reception = await signedIn(h, 'reception');
    expect((await h.gql<{ notificationSettings: unknown[] }>(SETTINGS, {}, reception)).data!.notificationSettings).toEqual(before);
  });

  it.each([
    ['push while in-app is off', [{ category: 'TASKS', inApp: false, push: true }], 'settings.0.push'],
    ['a category twice', [{ category: 'TASKS', inApp: true, push: true }, { category: 'TASKS', inApp: false, push: false }], 'settings.1.category'],
  ])('refuses %s with VALIDATION and stores nothing', async (_case, settings, field) => {
    const token = await signedIn(h, 'owner');
    const answer = await h.gql(UPDATE_SETTINGS, { settings }, token);
    expect(answer.errors?.[0].extensions).toMatchObject({ code: 'VALIDATION', field });
    const stored = (await h.gql<{ notificationSettings: { inApp: boolean }[] }>(SETTINGS, {}, token)).data!.notificationSettings;
    expect(stored.every((row) => row.inApp)).toBe(true);
  });

  it('keeps a category turned off in the app out of the list', async () => {
    const token = await signedIn(h, 'owner');
    await h.gql(UPDATE_SETTINGS, { settings: [{ category: 'LABS', inApp: false, push: false }] }, token);
    const emit = (category: string) => h.control('POST', 'live/notification', { userId: 'user-owner', category, titleKey: 'notifications.x' });
    expect(((await emit('LABS')).json as { notification: unknown }).notification).toBeNull();
    expect(((await emit('REPORTS')).json as { notification: unknown }).notification).not.toBeNull();
    expect((await list(token)).notifications.items.map((item) => item.category).slice(0, 2)).toEqual(['REPORTS', 'INVOICES']);
  });
});
