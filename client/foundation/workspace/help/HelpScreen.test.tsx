import { screen, within } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { fakeMe } from '../../testing/fakeMe';
import { renderAppAt } from '../../testing/renderApp';

afterEach(() => {
  vi.restoreAllMocks();
});

const keysOf = (table: HTMLElement, action: RegExp) => {
  const row = within(table).getByRole('row', { name: action });
  return [...row.querySelectorAll('td:last-child > span > kbd')].map((chord) => chord.textContent);
};

describe('help page', () => {
  it.each([
    ['elsewhere', 'Mozilla/5.0 (X11; Linux x86_64)', 'Ctrl K', ['CtrlK'], ['Delete'], ['ShiftF10', 'Menu']],
    ['on Apple systems', 'Mozilla/5.0 (Macintosh; Intel Mac OS X 14_5)', '⌘K', ['⌘K'], ['fnDelete'], ['⇧F10']],
  ])('shows the keys of the system %s, open to every signed-in user', async (_case, userAgent, hint, palette, closeFocused, actions) => {
    vi.spyOn(navigator, 'userAgent', 'get').mockReturnValue(userAgent);
    renderAppAt('/help', 'en', { me: fakeMe({ permissions: [] }) });
    const main = await screen.findByRole('main');
    await within(main).findByRole('heading', { name: 'Keyboard shortcuts' });
    expect(keysOf(within(main).getByRole('table', { name: 'Anywhere' }), /Search, or open any page or command/)).toEqual(palette);
    expect(keysOf(within(main).getByRole('table', { name: 'Workspace tabs' }), /Close the tab that has the focus/)).toEqual(closeFocused);
    expect(keysOf(within(main).getByRole('table', { name: 'Calendar, day and week' }), /Open an appointment’s actions/)).toEqual(actions);
    expect(within(screen.getByRole('button', { name: /Search or jump to…/ })).getByText(hint)).toBeTruthy();
  });
});
