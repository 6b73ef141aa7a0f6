import { act, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { toast } from 'sonner';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { fakeMe } from '../../testing/fakeMe';
import { notification, NotificationStore, renderBell } from '../testing/renderBell';

const isolated = (text: string) => `\u2068${text}\u2069`;
const chip = (label: string, count: number) => `${isolated(label)} · ${isolated(String(count))}`;
const plain = (text: string | null | undefined) => (text ?? '').replace(/[\u2068\u2069]/g, '');

afterEach(() => {
  vi.useRealTimers();
  toast.dismiss();
});

function storeWith(...items: ReturnType<typeof notification>[]) {
  const store = new NotificationStore();
  store.items = items;
  return store;
}

async function openPanel() {
  await userEvent.click(await screen.findByRole('button', { name: /^Notifications(,|$)/ }));
  return screen.findByRole('region', { name: 'Notifications' });
}

function rowTexts(panel: HTMLElement) {
  return within(panel)
    .queryAllByRole('listitem')
    .map((row) => plain(row.querySelector('.notification-row__text')?.textContent));
}

describe('the bell', () => {
  it.each<[number, string, string | null]>([
    [0, 'Notifications, none unread', null],
    [1, 'Notifications, 1 unread', '1'],
    [9, 'Notifications, 9 unread', '9'],
    [10, 'Notifications, 10 unread', '9+'],
  ])('with %i unseen reads "%s" and shows %j', async (count, label, badge) => {
    const items = Array.from({ length: count }, (_, index) => notification(`n${index}`));
    renderBell(storeWith(...items, notification('seen', { seenAt: '2026-12-16T09:00:00Z' })));
    const bell = await screen.findByRole('button', { name: label });
    expect(bell.querySelector('.notification-bell__badge')?.textContent ?? null).toBe(badge);
  });

  it('does not claim "none unread" while the count is unknown', async () => {
    const store = storeWith(notification('a'));
    store.failing.add('Notifications');
    renderBell(store);
    await waitFor(() => expect(store.sent('Notifications')).toHaveLength(1));
    await act(async () => undefined);
    expect(screen.getByRole('button', { name: 'Notifications' })).toBeTruthy();
    expect(screen.queryByRole('button', { name: /^Notifications,/ })).toBeNull();
  });
});

describe('live notifications', () => {
  it('a new notification appears once, at the top, in the open list and the badge rises by one', async () => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    const store = storeWith(notification('old', { titleKey: 'notifications.taskOverdue' }));
    const { emit } = renderBell(store);
    const panel = await openPanel();
    await waitFor(() => expect(rowTexts(panel)).toEqual(['Task overdue']));
    await waitFor(() => expect(store.sent('NotificationCounts')).toHaveLength(1));

    const fresh = notification('new', { createdAt: '2026-12-16T10:00:00Z', titleKey: 'notifications.taskApproved' });
    await act(async () => emit(fresh, 2));
    await act(async () => emit(fresh, 2));

    await waitFor(() => expect(rowTexts(panel)).toEqual(['Task approved', 'Task overdue']));
    expect(screen.getByRole('button', { name: 'Notifications, 2 unread' })).toBeTruthy();
    expect(screen.getByRole('status').textContent).toBe('Task approved');
    // The counts are read again once, half a second after the burst, while the panel is open.
    expect(store.sent('NotificationCounts')).toHaveLength(1);
    await act(() => vi.advanceTimersByTimeAsync(500));
    await waitFor(() => expect(store.sent('NotificationCounts')).toHaveLength(2));
  });

  it('a notification seen elsewhere only updates the row and the count', async () => {
    const store = storeWith(notification('a'), notification('b', { createdAt: '2026-12-16T07:00:00Z' }));
    const { emit } = renderBell(store);
    const panel = await openPanel();
    await waitFor(() => expect(within(panel).getAllByText('Unread')).toHaveLength(2));

    await act(async () => emit(notification('a', { seenAt: '2026-12-16T09:30:00Z' }), 1));

    await waitFor(() => expect(within(panel).getAllByText('Unread')).toHaveLength(1));
    expect(within(panel).getAllByRole('listitem')).toHaveLength(2);
    expect(screen.getByRole('button', { name: 'Notifications, 1 unread' })).toBeTruthy();
    expect(screen.getByRole('status').textContent).toBe('');
  });

  it('fetches the list again when the socket reconnects', async () => {
    const store = storeWith(notification('a'));
    const { reconnect } = renderBell(store);
    await screen.findByRole('button', { name: 'Notifications, 1 unread' });
    store.items.push(notification('b'));
    act(() => reconnect());
    expect(await screen.findByRole('button', { name: 'Notifications, 2 unread' })).toBeTruthy();
  });
});

describe('opening a notification', () => {
  it('marks it seen, closes the panel, selects the branch it names first and opens the calendar on its day', async () => {
    const store = storeWith(
      notification('appt', {
        category: 'APPOINTMENTS', titleKey: 'notifications.appointmentBooked', entityType: 'Appointment',
        params: { patientName: 'Salma', startsAt: '2026-12-16T22:30:00Z', branchId: 'branch-b' },
      }),
    );
    const { router, selectedBranches } = renderBell(store, { path: '/patients' });
    const panel = await openPanel();

    await userEvent.click(await within(panel).findByRole('button', { name: /Salma/ }));

    expect(screen.queryByRole('region', { name: 'Notifications' })).toBeNull();
    expect(selectedBranches).toEqual([{ branchId: 'branch-b', at: '/patients' }]);
    await waitFor(() => expect(router.state.location.href).toBe('/calendar?date=2026-12-17&view=day'));
    expect(screen.getByRole('button', { name: 'Notifications, none unread' })).toBeTruthy();
    await waitFor(() => expect(store.sent('MarkNotificationsSeen').map((r) => r.variables)).toEqual([{ ids: ['appt'] }]));
  });

  it.each<[string, Partial<ReturnType<typeof notification>>, string[]]>([
    ['an invoice without its id', { entityType: 'Invoice', params: {} }, ['VIEW_PATIENTS_INVOICE']],
    ['an invoice the user may not see', { entityType: 'Invoice', params: { invoiceId: 'i1' } }, []],
    ['an unknown kind of record', { entityType: 'Spaceship', params: {} }, []],
  ])('%s opens nothing but is still marked seen', async (_, overrides, permissions) => {
    const store = storeWith(notification('x', overrides));
    const { router, selectedBranches } = renderBell(store, { path: '/tasks', me: fakeMe({ permissions }) });
    const panel = await openPanel();

    await userEvent.click(await within(panel).findByRole('button', { name: /New task for you/ }));

    await waitFor(() => expect(store.sent('MarkNotificationsSeen')).toHaveLength(1));
    expect(router.state.location.href).toBe('/tasks');
    expect(selectedBranches).toEqual([]);
    expect(screen.getByRole('button', { name: 'Notifications, none unread' })).toBeTruthy();
  });
});

describe('the panel', () => {
  it('marks all of a category seen, zeroes its chip and returns the focus to the title', async () => {
    const store = storeWith(
      notification('t1'),
      notification('t2'),
      notification('i1', { category: 'INVOICES', titleKey: 'notifications.somethingElse' }),
    );
    renderBell(store);
    const panel = await openPanel();
    expect(within(panel).queryByRole('button', { name: /^Tasks/ })).toBeNull();
    await userEvent.click(within(panel).getByRole('button', { name: 'More categories' }));
    await userEvent.click(await within(panel).findByRole('button', { name: chip('Tasks', 2) }));
    await waitFor(() => expect(rowTexts(panel)).toEqual(['New task for you', 'New task for you']));

    await userEvent.click(within(panel).getByRole('button', { name: `Mark all ${isolated('Tasks')} as seen` }));

    expect(document.activeElement).toBe(within(panel).getByRole('heading', { name: 'Notifications' }));
    expect(within(panel).queryAllByText('Unread')).toHaveLength(0);
    expect(within(panel).getByRole('button', { name: chip('Tasks', 0) })).toBeTruthy();
    expect(screen.getByRole('button', { name: 'Notifications, 1 unread' })).toBeTruthy();
    await waitFor(() => expect(store.sent('MarkAllNotificationsSeen').map((r) => r.variables)).toEqual([{ category: 'TASKS' }]));
  });

  it('a refused "mark all seen" brings back the list and the count as the service holds them', async () => {
    const store = storeWith(notification('t1'), notification('t2'));
    store.failing.add('MarkAllNotificationsSeen');
    renderBell(store);
    const panel = await openPanel();
    await waitFor(() => expect(within(panel).queryAllByText('Unread')).toHaveLength(2));

    await userEvent.click(within(panel).getByRole('button', { name: 'Mark all as seen' }));

    await waitFor(() => expect(store.sent('MarkAllNotificationsSeen')).toHaveLength(1));
    await waitFor(() => expect(within(panel).queryAllByText('Unread')).toHaveLength(2));
    expect(screen.getByRole('button', { name: 'Notifications, 2 unread' })).toBeTruthy();
  });

  it('shows the empty note, and the error’s message when the list fails', async () => {
    renderBell(storeWith());
    expect(await within(await openPanel()).findByText('No notifications yet.')).toBeTruthy();
  });

  it('shows the error’s message when the list cannot be read', async () => {
    const store = storeWith();
    store.failing.add('Notifications');
    renderBell(store);
    const panel = await openPanel();
    expect((await within(panel).findByRole('alert')).textContent).not.toBe('');
  });
});

describe('notification settings', () => {
  it('turns push off with in-app, keeps push disabled while in-app is off, and reports a refused change', async () => {
    const store = storeWith();
    renderBell(store);
    const panel = await openPanel();
    await userEvent.click(within(panel).getByRole('button', { name: 'Notification settings' }));
    const dialog = await screen.findByRole('dialog', { name: 'Notification settings' });

    await userEvent.click(await within(dialog).findByRole('switch', { name: 'Invoices: In app' }));
    const push = within(dialog).getByRole('switch', { name: 'Invoices: Push' });
    expect((push as HTMLInputElement).checked).toBe(false);
    expect((push as HTMLInputElement).disabled).toBe(true);
    await waitFor(() =>
      expect(store.sent('UpdateNotificationSettings').map((r) => r.variables)).toEqual([
        { settings: [{ category: 'INVOICES', inApp: false, push: false }] },
      ]),
    );

    store.failing.add('UpdateNotificationSettings');
    const tasksPush = within(dialog).getByRole('switch', { name: 'Tasks: Push' }) as HTMLInputElement;
    await userEvent.click(tasksPush);
    expect(await screen.findByText('The change was not saved.')).toBeTruthy();
    await waitFor(() => expect(tasksPush.checked).toBe(true));
  });
});
