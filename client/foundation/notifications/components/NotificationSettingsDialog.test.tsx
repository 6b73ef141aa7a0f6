import { screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it } from 'vitest';
import { fakeMe } from '../../testing/fakeMe';
import { renderAppAt } from '../../testing/renderApp';

afterEach(() => localStorage.clear());

describe('notification settings from the account menu', () => {
  it('opens the dialog, and shows the error’s message when the settings cannot be read', async () => {
    // The fake clinic knows no notification operations: every one of them fails with INTERNAL.
    renderAppAt('/', 'en', { me: fakeMe() });
    await userEvent.click(await screen.findByRole('button', { name: /account menu$/ }));
    await userEvent.click(screen.getByRole('menuitem', { name: 'Notification settings' }));

    const dialog = await screen.findByRole('dialog', { name: 'Notification settings' });
    expect(within(dialog).getByText('Choose what reaches you in the app.')).toBeTruthy();
    expect(within(dialog).getByText('Push goes to the Corvane phone app.')).toBeTruthy();
    expect((await within(dialog).findByRole('alert')).textContent).toBe(
      'The server couldn’t finish this. Try again in a moment. If it keeps happening, contact Corvane support.',
    );
  });
});
