import { act, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { fakeMe } from '../../testing/fakeMe';
import { allowCommandLists, invoiceRow, patientRow, renderPaletteClinicAt, type SearchAnswer } from './testing/paletteClinic';

beforeAll(allowCommandLists);

afterEach(() => {
  vi.useRealTimers();
  localStorage.clear();
});

const FRONT_DESK = [
  'VIEW_PATIENTS_DETAILS', 'ADD_NEW_PATIENT', 'VIEW_APPOINTMENTS', 'VIEW_PATIENTS_INVOICE', 'ADD_NEW_PAYMENT',
  'CREATE_NEW_INVOICE',
];

/** Waits for the shell, then opens the palette with Ctrl+K. */
async function openPalette(user: ReturnType<typeof userEvent.setup>) {
  await screen.findByRole('button', { name: /Search or jump to…/ });
  await user.keyboard('{Control>}k{/Control}');
  return screen.findByRole('dialog', { name: 'Command palette' });
}

const optionNames = (dialog: HTMLElement) => within(dialog).queryAllByRole('option').map((option) => option.textContent);

/** A search answer the test releases when it wants. */
function held() {
  let release: (answer: SearchAnswer) => void = () => undefined;
  const answer = new Promise<SearchAnswer>((resolve) => {
    release = resolve;
  });
  return { answer, release };
}

describe('command palette', () => {
  it('lists the commands the user may run, in their groups, with the current branch and preferences checked', async () => {
    const user = userEvent.setup();
    renderPaletteClinicAt('/', 'en', { me: fakeMe({ permissions: FRONT_DESK }) });
    const dialog = await openPalette(user);
    const headings = [...dialog.querySelectorAll('[cmdk-group-heading]')].map((heading) => heading.textContent);
    expect(headings).toEqual(['Actions', 'Go to', 'Switch branch', 'Preferences', 'Account']);
    expect(optionNames(dialog).slice(0, 4)).toEqual(['New patientCtrlShiftP', 'Open today’s calendar', 'New invoice', 'Collect payment']);
    const checked = within(dialog).getAllByRole('option').filter((option) => option.getAttribute('aria-checked') === 'true');
    expect(checked.map((option) => option.textContent)).toEqual(['✓Karrada', '✓Match system', '✓English']);
    expect(within(dialog).getByRole('option', { name: 'العربية' }).querySelector('[lang="ar"]')).toBeTruthy();
    expect(within(dialog).getByRole('option', { name: /Help/ }).textContent).toBe('Help?');
  });

  it('leaves out the finance actions without a branch and the branch choice with one branch', async () => {
    const user = userEvent.setup();
    renderPaletteClinicAt('/', 'en', { me: fakeMe({ permissions: FRONT_DESK, branches: [] }) });
    const dialog = await openPalette(user);
    expect(optionNames(dialog)).not.toContain('New invoice');
    expect(optionNames(dialog)).not.toContain('Collect payment');
    expect(within(dialog).queryByRole('group', { name: 'Switch branch' })).toBeNull();
  });

  it('finds a module by its Arabic name in an English session and goes there', async () => {
    const user = userEvent.setup();
    const { router } = renderPaletteClinicAt('/', 'en', { me: fakeMe({ permissions: FRONT_DESK }) });
    const dialog = await openPalette(user);
    await user.keyboard('المرضي');
    await waitFor(() => expect(optionNames(dialog)).toContain('Patients'));
    expect(optionNames(dialog)).not.toContain('Calendar');
    await user.click(within(dialog).getByRole('option', { name: 'Patients' }));
    await waitFor(() => expect(router.state.location.pathname).toBe('/patients'));
    expect(screen.queryByRole('dialog')).toBeNull();
  });

  it('keeps the highlight where the user put it while that command is listed, else moves it to the best match', async () => {
    const user = userEvent.setup();
    renderPaletteClinicAt('/', 'en', { me: fakeMe({ permissions: FRONT_DESK }) });
    const dialog = await openPalette(user);
    const highlighted = () => within(dialog).getAllByRole('option').find((option) => option.getAttribute('aria-selected') === 'true')?.textContent;
    expect(highlighted()).toBe('New patientCtrlShiftP');
    await user.keyboard('{ArrowDown>6/}');
    expect(highlighted()).toBe('Patients');
    // "New patient" now scores as well, but the user's choice is still listed.
    await user.keyboard('p');
    expect(highlighted()).toBe('Patients');
    // "Patients" no longer matches: the best match of the first group takes over.
    await user.keyboard('ay');
    await waitFor(() => expect(highlighted()).toBe('Collect payment'));
  });

  it('opens the day view of today in the clinic’s time zone', async () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    // Still 31 December on the device's clock in UTC, already 1 January in Baghdad.
    vi.setSystemTime(new Date('2026-12-31T22:30:00Z'));
    const user = userEvent.setup();
    const { router } = renderPaletteClinicAt('/', 'en', { me: fakeMe({ permissions: FRONT_DESK }) });
    const dialog = await openPalette(user);
    await user.click(within(dialog).getByRole('option', { name: 'Open today’s calendar' }));
    await waitFor(() => expect(router.state.location.pathname).toBe('/calendar'));
    expect(router.state.location.search).toEqual({ view: 'day', date: '2027-01-01' });
  });

  it('says "No results." when nothing matches', async () => {
    const user = userEvent.setup();
    renderPaletteClinicAt('/', 'en', { me: fakeMe({ permissions: ['VIEW_APPOINTMENTS'] }) });
    const dialog = await openPalette(user);
    await user.keyboard('zzqx');
    expect(await within(dialog).findByText('No results.')).toBeTruthy();
  });

  it('searches invoices for "inv-", and nothing at all for one letter', async () => {
    const user = userEvent.setup();
    const { router, sent } = renderPaletteClinicAt('/', 'en', {
      me: fakeMe({ permissions: FRONT_DESK }),
      search: (operation) => (operation === 'FindInvoiceByNumber' ? [invoiceRow('17', 'INV-1017', 'Omar Saleh')] : []),
    });
    const dialog = await openPalette(user);
    await user.keyboard('i');
    await new Promise((resolve) => setTimeout(resolve, 400));
    expect(sent).toEqual([]);

    await user.keyboard('nv-');
    const invoice = await within(dialog).findByRole('option', { name: /INV-1017/ });
    expect(sent).toEqual(
      expect.arrayContaining([
        { operationName: 'FindInvoiceByNumber', search: 'inv-' },
        { operationName: 'PalettePatients', search: 'inv-' },
      ]),
    );
    expect(within(dialog).getByRole('group', { name: 'Invoices' })).toBeTruthy();
    expect(invoice.getAttribute('aria-selected')).toBe('true');
    await user.keyboard('{Enter}');
    await waitFor(() => expect(router.state.location.href).toBe('/finance/invoices/17'));
  });

  it('does not search invoices for words, nor for a user who cannot view invoices', async () => {
    const user = userEvent.setup();
    const { sent } = renderPaletteClinicAt('/', 'en', { me: fakeMe({ permissions: ['VIEW_PATIENTS_DETAILS'] }) });
    await openPalette(user);
    await user.keyboard('inv-5');
    await waitFor(() => expect(sent).toEqual([{ operationName: 'PalettePatients', search: 'inv-5' }]));
  });

  it('keeps the last answer while the next search runs, and reports how each search went', async () => {
    const user = userEvent.setup();
    const second = held();
    const { router } = renderPaletteClinicAt('/', 'en', {
      me: fakeMe(),
      search: (_operation, text) => {
        if (text === 'om') return [patientRow('1', { firstName: 'عمر', lastName: 'صالح', firstNameEn: 'Omar', lastNameEn: 'Saleh' }, 12)];
        if (text === 'oma') return second.answer;
        if (text === 'omar x') return [];
        return { code: 'SERVICE_UNAVAILABLE' };
      },
    });
    const dialog = await openPalette(user);
    await user.keyboard('om');
    const omar = await within(dialog).findByRole('option', { name: /Omar Saleh/ });
    expect(omar.textContent).toBe('Omar Salehعمر صالحFile 12');
    expect(omar.getAttribute('aria-selected')).toBe('true');

    await user.keyboard('a');
    expect(await within(dialog).findByText('Searching patients…')).toBeTruthy();
    expect(within(dialog).getByRole('option', { name: /Omar Saleh/ })).toBeTruthy();
    await act(async () => second.release([patientRow('2', { firstNameEn: 'Omara', lastNameEn: 'Nadim' })]));
    expect(await within(dialog).findByRole('option', { name: 'Omara Nadim' })).toBeTruthy();
    expect(within(dialog).queryByRole('option', { name: /Omar Saleh/ })).toBeNull();

    await user.keyboard('r x');
    expect(await within(dialog).findByText('No patients match.')).toBeTruthy();
    await user.keyboard('y');
    expect(await within(dialog).findByText('The server is busy right now. Wait a moment and try again.')).toBeTruthy();

    await user.clear(within(dialog).getByRole('combobox'));
    await user.keyboard('om');
    await user.click(await within(dialog).findByRole('option', { name: /Omar Saleh/ }));
    await waitFor(() => expect(router.state.location.pathname).toBe('/patients/1'));
  });

  it('offers five recent patients, not the one on screen, before anything is typed', async () => {
    const recent = Array.from({ length: 6 }, (_, index) => ({ id: String(index + 1), name: `Patient ${index + 1}` }));
    localStorage.setItem('corvane.tabs.company-1.user-1.recentPatients', JSON.stringify(recent));
    const user = userEvent.setup();
    renderPaletteClinicAt('/patients/1', 'en', { me: fakeMe() });
    const dialog = await openPalette(user);
    const group = within(dialog).getByRole('group', { name: 'Recent patients' });
    expect(within(group).getAllByRole('option').map((option) => option.textContent)).toEqual([
      'Patient 2', 'Patient 3', 'Patient 4', 'Patient 5', 'Patient 6',
    ]);
  });

  it('collects a payment through a second dialog that finds the invoice', async () => {
    const user = userEvent.setup();
    const { router } = renderPaletteClinicAt('/', 'en', {
      me: fakeMe({ permissions: FRONT_DESK }),
      search: (operation) => (operation === 'FindInvoiceByNumber' ? [invoiceRow('9', 'INV-1009', 'Omar Saleh')] : []),
    });
    const dialog = await openPalette(user);
    await user.click(within(dialog).getByRole('option', { name: 'Collect payment' }));
    const collect = await screen.findByRole('dialog', { name: 'Collect payment' });
    expect(within(collect).getByText('Type at least two characters.')).toBeTruthy();
    await user.keyboard('Omar');
    await user.click(await within(collect).findByRole('option', { name: /INV-1009/ }));
    await waitFor(() => expect(router.state.location.href).toBe('/finance/invoices/9?collect=1'));
  });
});

describe('opening, closing and the focus', () => {
  it('gives the focus back to the element that had it, else to the search trigger', async () => {
    const user = userEvent.setup();
    renderPaletteClinicAt('/', 'en', { me: fakeMe() });
    const account = await screen.findByRole('button', { name: /account menu/ });
    account.focus();
    await openPalette(user);
    await user.keyboard('{Escape}');
    await waitFor(() => expect(document.activeElement).toBe(account));

    (document.activeElement as HTMLElement).blur();
    await openPalette(user);
    await user.keyboard('{Control>}k{/Control}');
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());
    await waitFor(() => expect(document.activeElement).toBe(screen.getByRole('button', { name: /Search or jump to…/ })));
  });

  it('gives the focus back to where it was before the palette when collecting a payment is given up', async () => {
    const user = userEvent.setup();
    renderPaletteClinicAt('/', 'en', { me: fakeMe({ permissions: FRONT_DESK }) });
    const account = await screen.findByRole('button', { name: /account menu/ });
    account.focus();
    const dialog = await openPalette(user);
    await user.click(within(dialog).getByRole('option', { name: 'Collect payment' }));
    const collect = await screen.findByRole('dialog', { name: 'Collect payment' });
    await waitFor(() => expect(collect.contains(document.activeElement)).toBe(true));
    await user.keyboard('{Escape}');
    await waitFor(() => expect(document.activeElement).toBe(account));
  });

  it('opens from the trigger, and not with Alt or Shift held', async () => {
    const user = userEvent.setup();
    renderPaletteClinicAt('/', 'en', { me: fakeMe() });
    const trigger = await screen.findByRole('button', { name: /Search or jump to…/ });
    expect(within(trigger).getByText('Ctrl K').getAttribute('dir')).toBe('ltr');
    await user.keyboard('{Control>}{Alt>}k{/Alt}{/Control}');
    await user.keyboard('{Control>}{Shift>}K{/Shift}{/Control}');
    expect(screen.queryByRole('dialog')).toBeNull();
    await user.click(trigger);
    expect(await screen.findByRole('dialog', { name: 'Command palette' })).toBeTruthy();
  });
});
