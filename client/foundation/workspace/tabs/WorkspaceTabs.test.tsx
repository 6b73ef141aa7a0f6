import { act, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { fakeMe } from '../../testing/fakeMe';
import { quietExpected } from '../../testing/quietExpected';
import { renderAppAt } from '../../testing/renderApp';
import { leaveSession } from '../../session/routing/leaving';
import { addCloseGuard } from '../guards/closeGuards';
import { tabStore } from './tabStore';

const KEY = 'corvane.tabs.company-1.user-1';
const isolated = (text: string) => `\u2068${text}\u2069`;

const strip = () => screen.findByRole('tablist', { name: /Open screens|الشاشات المفتوحة/ });
const tabNames = async () => within(await strip()).getAllByRole('tab').map((tab) => tab.textContent);
const selected = async () => within(await strip()).getByRole('tab', { selected: true }).textContent;

function saveTabs(paths: readonly string[], activePath: string | null = null) {
  const tabs = paths.map((path, index) => ({ path, lastFocusedAt: index + 1 }));
  localStorage.setItem(KEY, JSON.stringify({ tabs, activePath, clock: paths.length }));
}

afterEach(() => {
  localStorage.clear();
  document.documentElement.removeAttribute('dir');
});

describe('tab strip', () => {
  it('follows the address, groups a module’s tabs, saves them, and leaves none active where no module owns the page', async () => {
    const { router } = renderAppAt('/patients/1', 'en', { me: fakeMe() });
    await strip();
    for (const to of ['/calendar', '/patients/2?tab=files', '/patients/1']) await act(() => router.navigate({ href: to }));
    await waitFor(async () => expect(await tabNames()).toEqual(['Patients', 'Patients', 'Calendar']));
    expect(screen.getByRole('group', { name: `${isolated('Patients')} (2)` })).toBeTruthy();
    const saved = JSON.parse(localStorage.getItem(KEY) ?? 'null') as { tabs: { href?: string }[]; activePath: string };
    expect(saved.activePath).toBe('/patients/1');
    expect(saved.tabs[1]?.href).toBe('/patients/2?tab=files');

    await act(() => router.navigate({ to: '/my-pay' }));
    await waitFor(async () => expect(within(await strip()).queryByRole('tab', { selected: true })).toBeNull());
    expect(await tabNames()).toHaveLength(3);
  });

  it('restores the saved tabs of this clinic user, without those of modules they no longer see', async () => {
    saveTabs(['/calendar', '/finance/invoices/3', '/tasks']);
    renderAppAt('/', 'en', { me: fakeMe() });
    // The address shown opens last, after the saved tabs.
    await waitFor(async () => expect(await tabNames()).toEqual(['Calendar', 'Tasks', 'Home']));
    expect(await selected()).toBe('Home');
  });

  it('forgets the tabs and recent patients when the session is left, without saving them again', async () => {
    const { services, router } = renderAppAt('/calendar', 'en', { me: fakeMe() });
    await waitFor(async () => expect(await tabNames()).toEqual(['Calendar']));
    localStorage.setItem(`${KEY}.recentPatients`, '[]');
    await act(() => leaveSession({ graphqlClient: services.graphqlClient, router }));
    expect(tabStore.getState().tabs.tabs).toEqual([]);
    expect(Object.keys(localStorage).filter((key) => key.startsWith('corvane.tabs.'))).toEqual([]);
  });

  it.each<['en' | 'ar', string, string]>([
    ['en', 'ArrowRight', 'ArrowLeft'],
    ['ar', 'ArrowLeft', 'ArrowRight'],
  ])('moves the focus with the arrows in %s, keeps one tab in the tab order and closes with Delete', async (locale, next, previous) => {
    saveTabs(['/calendar', '/tasks', '/help']);
    renderAppAt('/tasks', locale, { me: fakeMe() });
    const list = await strip();
    await waitFor(() => expect(within(list).getAllByRole('tab')).toHaveLength(3));
    const tabs = () => within(list).getAllByRole('tab');
    expect(tabs().map((tab) => tab.tabIndex)).toEqual([-1, 0, -1]);

    tabs()[1]!.focus();
    const user = userEvent.setup();
    await user.keyboard(`{${next}}`);
    expect(document.activeElement).toBe(tabs()[2]);
    await user.keyboard(`{${next}}`);
    expect(document.activeElement).toBe(tabs()[0]);
    await user.keyboard(`{${previous}}{End}`);
    expect(document.activeElement).toBe(tabs()[2]);
    await user.keyboard('{Home}');
    expect(document.activeElement).toBe(tabs()[0]);
    expect(tabs().map((tab) => tab.tabIndex)).toEqual([0, -1, -1]);

    // Closing the focused inactive tab hands the focus to its right-hand neighbour; the shown screen stays.
    await user.keyboard('{Delete}');
    await waitFor(() => expect(tabs()).toHaveLength(2));
    expect(document.activeElement).toBe(tabs()[0]);
    expect(tabs()[0]!.getAttribute('aria-selected')).toBe('true');
  });
});

describe('tab shortcuts', () => {
  // A key press is wrapped in act while an earlier wait for the strip may still be settling, which React reports as
  // an act outside a test environment; the presses are meant to land exactly so.
  beforeEach(() =>
    quietExpected('error', (message) => String(message).startsWith('The current testing environment is not configured to support act')),
  );

  const press = (init: KeyboardEventInit) =>
    act(() => {
      window.dispatchEvent(new KeyboardEvent('keydown', { bubbles: true, cancelable: true, ...init }));
    });

  it('cycles with Control+Tab and closes the active tab with Control+W, but not while a dialog is open', async () => {
    saveTabs(['/', '/calendar', '/tasks']);
    const { router } = renderAppAt('/calendar', 'en', { me: fakeMe() });
    await waitFor(async () => expect(await tabNames()).toEqual(['Home', 'Calendar', 'Tasks']));
    await waitFor(async () => expect(await selected()).toBe('Calendar'));

    await press({ key: 'Tab', ctrlKey: true });
    await waitFor(() => expect(router.state.location.pathname).toBe('/tasks'));
    await press({ key: 'Tab', ctrlKey: true, shiftKey: true, repeat: true });
    await press({ key: 'Tab', ctrlKey: true, altKey: true });
    expect(router.state.location.pathname).toBe('/tasks');
    await press({ key: 'Tab', ctrlKey: true });
    await waitFor(() => expect(router.state.location.pathname).toBe('/'));

    const dialog = document.createElement('div');
    dialog.setAttribute('role', 'dialog');
    document.body.append(dialog);
    await press({ key: 'w', code: 'KeyW', ctrlKey: true });
    expect(await tabNames()).toEqual(['Home', 'Calendar', 'Tasks']);
    dialog.remove();

    await press({ key: 'w', code: 'KeyW', ctrlKey: true });
    await waitFor(async () => expect(await tabNames()).toEqual(['Calendar', 'Tasks']));
    await waitFor(() => expect(router.state.location.pathname).toBe('/calendar'));
  });

  it('keeps and shows a tab whose close a guard holds', async () => {
    saveTabs(['/calendar', '/tasks']);
    const { router } = renderAppAt('/tasks', 'en', { me: fakeMe() });
    await waitFor(async () => expect(await tabNames()).toEqual(['Calendar', 'Tasks']));
    const asked: string[] = [];
    const remove = addCloseGuard((tab) => {
      asked.push(tab.path);
      return tab.path === '/calendar';
    });
    try {
      await userEvent.click(screen.getByRole('button', { name: `Close ${isolated('Calendar')}` }));
      await waitFor(() => expect(router.state.location.pathname).toBe('/calendar'));
      expect(await tabNames()).toEqual(['Calendar', 'Tasks']);
      expect(asked).toEqual(['/calendar']);
    } finally {
      remove();
    }
  });
});
