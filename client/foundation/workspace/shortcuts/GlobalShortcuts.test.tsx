import { screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeAll, describe, expect, it } from 'vitest';
import { fakeMe } from '../../testing/fakeMe';
import { renderAppAt } from '../../testing/renderApp';
import { allowCommandLists } from '../palette/testing/paletteClinic';

beforeAll(allowCommandLists);

afterEach(() => {
  document.body.innerHTML = '';
});

/** The shell at an address, and every path the router is asked to go to from then on. */
async function shellAt(path: string, permissions: string[] = []) {
  const user = userEvent.setup();
  const { router } = renderAppAt(path, 'en', { me: fakeMe({ permissions }) });
  await screen.findByRole('button', { name: /Search or jump to…/ });
  const visited: string[] = [];
  router.subscribe('onBeforeNavigate', (event) => visited.push(event.toLocation.pathname));
  return { user, router, visited };
}

describe('global shortcuts', () => {
  it.each([
    ['?', '?'],
    ['the Arabic question mark', '؟'],
  ])('%s opens the help page with the shortcuts by area', async (_case, key) => {
    const { user, router } = await shellAt('/tasks');
    await user.keyboard(key);
    await waitFor(() => expect(router.state.location.pathname).toBe('/help'));
    const main = screen.getByRole('main');
    expect(await within(main).findByRole('heading', { name: 'Keyboard shortcuts' })).toBeTruthy();
    expect(within(main).getAllByRole('table').map((table) => table.querySelector('caption')?.textContent)).toEqual([
      'Anywhere', 'Workspace tabs', 'Patient list', 'Calendar, day and week',
    ]);
    const tabs = within(main).getByRole('table', { name: 'Workspace tabs' });
    expect(within(tabs).getByRole('row', { name: /Move between the tabs in the strip/ }).textContent).toBe(
      'Move between the tabs in the strip← or → or Home or End',
    );
  });

  it('leaves "?" to a text field and to an open dialog', async () => {
    const { user, router, visited } = await shellAt('/tasks');
    const field = document.body.appendChild(document.createElement('input'));
    await user.click(field);
    await user.keyboard('?');
    expect(field.value).toBe('?');

    await user.click(screen.getByRole('button', { name: /Search or jump to…/ }));
    await screen.findByRole('dialog');
    await user.keyboard('?');
    await user.keyboard('{Escape}');
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());

    // Only this last press, outside fields and dialogs, leaves the page.
    await user.keyboard('?');
    await waitFor(() => expect(router.state.location.pathname).toBe('/help'));
    expect(visited).toEqual(['/help']);
  });

  it.each<[string, string[], string[]]>([
    ['may create patients', ['VIEW_PATIENTS_DETAILS', 'ADD_PATIENTS_DETAILS'], ['/patients/new', '/help']],
    ['may not create patients', ['VIEW_PATIENTS_DETAILS'], ['/help']],
  ])('Ctrl+Shift+P when the user %s', async (_case, permissions, expected) => {
    const { user, router, visited } = await shellAt('/tasks', permissions);
    await user.keyboard('{Control>}{Shift>}P{/Shift}{/Control}');
    await user.keyboard('?');
    await waitFor(() => expect(router.state.location.pathname).toBe('/help'));
    expect(visited).toEqual(expected);
  });
});
