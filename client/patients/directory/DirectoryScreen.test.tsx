import { cleanup, fireEvent, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { fakeMe } from '../../foundation/testing/fakeMe';
import { listPatient, renderDirectoryAt, type ListAnswer, type SentQuery } from './testing/directoryClinic';

afterEach(() => localStorage.clear());

// The record's screen arrives when a test lets it, so a test can act while a record is on its way. Its code loads once
// per file, at the first record opened: the test that holds it back comes first.
const recordScreen = vi.hoisted(() => ({ arrival: Promise.resolve() }));
vi.mock('../record/PatientRecordScreen', async (importOriginal) => {
  await recordScreen.arrival;
  return importOriginal();
});

const lastList = (sent: readonly SentQuery[]) => sent.filter((query) => query.operationName === 'Patients').at(-1)?.variables;
/** The screen's code loads on first use: the first test of a run waits for it longer. */
const searchBox = () => screen.findByRole('searchbox', { name: 'Search patients' }, { timeout: 15_000 });
const rowNames = () => screen.getAllByRole('row').slice(1).map((row) => within(row).getAllByRole('cell')[1]?.textContent);

// Each test renders the whole application, which is slow on a busy machine: the limit is generous.
describe('the patient directory', { timeout: 30_000 }, () => {
  it('commits typed search text to the address and the list query', async () => {
    const { router, sent } = renderDirectoryAt('/patients');
    const box = await searchBox();
    await userEvent.type(box, 'ali');
    await waitFor(() => expect(router.state.location.search).toEqual({ q: 'ali' }));
    await waitFor(() => expect(lastList(sent)).toMatchObject({ filter: { search: 'ali', branchId: 'branch-a' } }));
  });

  it('a search committed while a record is on its way does not pull the user back to the list', async () => {
    let arrive = () => {};
    recordScreen.arrival = new Promise<void>((resolve) => { arrive = resolve; });
    const { router } = renderDirectoryAt('/patients');
    const box = await searchBox();
    fireEvent.change(box, { target: { value: 'zainab' } });
    void router.navigate({ to: '/patients/$patientId', params: { patientId: 'patient-4' } });
    // The record's screen is still loading when the search is committed.
    await waitFor(() => expect(router.latestLocation.pathname).toBe('/patients/patient-4'));
    expect(router.state.resolvedLocation?.pathname).toBe('/patients');
    fireEvent.keyDown(box, { key: 'Enter' });
    await waitFor(() => expect(router.state.location.pathname).toBe('/patients/patient-4'));
    arrive();
    await waitFor(() => expect(router.state.resolvedLocation?.pathname).toBe('/patients/patient-4'));
    expect(router.state.location.pathname).toBe('/patients/patient-4');
  });

  it('Escape empties the box and the address; Enter commits at once', async () => {
    const { router } = renderDirectoryAt('/patients?q=ali');
    const box = await searchBox();
    expect((box as HTMLInputElement).value).toBe('ali');
    await userEvent.type(box, '{Escape}');
    await waitFor(() => expect(router.state.location.search).toEqual({}));
    await userEvent.type(box, 'omar{Enter}');
    expect(router.state.location.search).toEqual({ q: 'omar' });
  });

  it('a list tab changes the address, and mine lists the user’s own patients', async () => {
    const { router, sent } = renderDirectoryAt('/patients?practitioner=user-9&page=2');
    await userEvent.click(await screen.findByRole('tab', { name: 'My patients' }));
    await waitFor(() => expect(router.state.location.search).toEqual({ practitioner: 'user-9', list: 'mine' }));
    await waitFor(() => expect(lastList(sent)).toMatchObject({ filter: { practitionerId: 'user-1' }, page: { page: 1 } }));
    await userEvent.click(screen.getByRole('tab', { name: 'All patients' }));
    await waitFor(() => expect(router.state.location.search).toEqual({ practitioner: 'user-9' }));
    screen.getByRole('tab', { name: 'All patients' }).focus();
    await userEvent.keyboard('{End}');
    expect(document.activeElement).toBe(screen.getByRole('tab', { name: 'Recall dates' }));
    await userEvent.keyboard('{ArrowRight}');
    expect(document.activeElement).toBe(screen.getByRole('tab', { name: 'All patients' }));
  });

  it('a list from the More menu shows as a tab and replaces the table without asking for patients', async () => {
    const { router, sent } = renderDirectoryAt('/patients');
    await searchBox();
    await userEvent.click(screen.getByRole('button', { name: 'More' }));
    await userEvent.click(await screen.findByRole('menuitemradio', { name: 'Duplicates' }));
    await waitFor(() => expect(router.state.location.search).toEqual({ list: 'duplicates' }));
    expect(screen.getByRole('tab', { name: 'Duplicates' }).getAttribute('aria-selected')).toBe('true');
    expect(screen.queryByRole('table', { name: 'Patients' })).toBeNull();
    const asked = sent.length;
    await userEvent.click(screen.getByRole('tab', { name: 'Recall dates' }));
    expect(await screen.findByRole('table', { name: 'Patients' })).toBeTruthy();
    expect(screen.queryByRole('tab', { name: 'Duplicates' })).toBeNull();
    expect(sent.slice(0, asked).filter((query) => query.operationName === 'Patients').length).toBe(1);
  });

  it('shows active filters as chips; "Clear all" keeps the list and the sort', async () => {
    const tags = [{ id: 't1', name: 'VIP', color: '#aa3300' }];
    const { router } = renderDirectoryAt('/patients?list=mine&sort=NAME&gender=FEMALE&tags=t1&q=al', 'en', { tags });
    await searchBox();
    const chips = screen.getByRole('list', { name: 'Active filters' });
    await within(chips).findByText('VIP');
    expect(within(chips).getByText('Female')).toBeTruthy();
    expect(screen.getByRole('button', { name: 'Filters (2)' })).toBeTruthy();
    await userEvent.click(within(chips).getByRole('button', { name: /^Remove filter: .VIP.$/ }));
    await waitFor(() => expect(router.state.location.search).toEqual({ list: 'mine', sort: 'NAME', gender: 'FEMALE', q: 'al' }));
    await userEvent.click(screen.getByRole('button', { name: 'Clear all' }));
    await waitFor(() => expect(router.state.location.search).toEqual({ list: 'mine', sort: 'NAME', q: 'al' }));
    expect(screen.queryByRole('list', { name: 'Active filters' })).toBeNull();
  });

  it('empties the selection when the filter changes', async () => {
    const patients = () => ({ items: [listPatient('p1'), listPatient('p2')], total: 2 });
    renderDirectoryAt('/patients', 'en', { patients });
    const first = await screen.findByRole('checkbox', { name: /^Select .Patient p1.$/ });
    await userEvent.click(first);
    expect((first as HTMLInputElement).checked).toBe(true);
    await userEvent.click(screen.getByRole('button', { name: /^Birthdays today/ }));
    await waitFor(() => expect(screen.getByRole('button', { name: /^Birthdays today/ }).getAttribute('aria-pressed')).toBe('true'));
    await waitFor(() => expect((screen.getByRole('checkbox', { name: /^Select .Patient p1.$/ }) as HTMLInputElement).checked).toBe(false));
  });

  it('remembers the column choice per clinic and user', async () => {
    renderDirectoryAt('/patients');
    await searchBox();
    expect(screen.queryByRole('columnheader', { name: 'Gender' })).toBeNull();
    await userEvent.click(await screen.findByRole('button', { name: 'Columns' }));
    await userEvent.click(await screen.findByRole('menuitemcheckbox', { name: 'Gender' }));
    await userEvent.keyboard('{Escape}');
    expect(await screen.findByRole('columnheader', { name: 'Gender' })).toBeTruthy();
    expect(JSON.parse(localStorage.getItem('corvane.columns.company-1.user-1') ?? 'null')).toEqual({
      patients: { age: false, branch: false, createdAt: false, dueDate: false },
    });

    cleanup();
    renderDirectoryAt('/patients');
    expect(await screen.findByRole('columnheader', { name: 'Gender' })).toBeTruthy();
    expect(screen.queryByRole('columnheader', { name: 'Age' })).toBeNull();
  });

  it('shows "Try again" on a failed list and loads the list when pressed', async () => {
    let answer: ListAnswer = { code: 'INTERNAL' };
    renderDirectoryAt('/patients', 'en', { patients: () => answer });
    const retry = await screen.findByRole('button', { name: 'Try again' });
    expect(screen.getByRole('button', { name: /^Filters/ })).toBeTruthy();
    answer = { items: [listPatient('p1')], total: 1 };
    await userEvent.click(retry);
    expect(await screen.findByRole('link', { name: 'Patient p1' })).toBeTruthy();
  });

  it('shows temporary and pending patients in the file number and status columns', async () => {
    const patients = () => ({
      items: [listPatient('p1', { fileNumber: 0 }), listPatient('p2', { fileNumber: 0, isPending: true }), listPatient('p3', { fileNumber: 42 })],
      total: 3,
    });
    renderDirectoryAt('/patients', 'en', { patients });
    await screen.findByRole('link', { name: 'Patient p1' });
    const cells = screen.getAllByRole('row').slice(1).map((row) => {
      const texts = within(row).getAllByRole('cell').map((cell) => cell.textContent);
      return [texts[2], texts.at(-1)];
    });
    expect(cells).toEqual([
      ['Temporary', 'Active'],
      ['—', 'Waiting for approval'],
      ['42', 'Active'],
    ]);
    expect(rowNames()).toEqual(['Patient p1', 'Patient p2', 'Patient p3']);
  });

  it.each([
    [30, { page: 2 }],
    [0, {}],
  ])('moves to the last page when the page asked for lies past the end of %i patients', async (total, address) => {
    const patients = (variables: Record<string, unknown>) => {
      const { page } = variables.page as { page: number };
      return { items: page <= Math.ceil(total / 25) ? [listPatient(`p${page}`)] : [], total };
    };
    const { router } = renderDirectoryAt('/patients?page=5&q=a', 'en', { patients });
    await searchBox();
    await waitFor(() => expect(router.state.location.search).toEqual({ q: 'a', ...address }));
  });

  it('"/" focuses the search box, ArrowDown enters the table and ArrowUp on the first row returns', async () => {
    const patients = () => ({ items: [listPatient('p1'), listPatient('p2')], total: 2 });
    renderDirectoryAt('/patients', 'en', { patients });
    await screen.findByRole('link', { name: 'Patient p1' });
    const box = screen.getByRole('searchbox', { name: 'Search patients' });
    await userEvent.keyboard('/');
    expect(document.activeElement).toBe(box);
    await userEvent.keyboard('{ArrowDown}');
    const rows = screen.getAllByRole('row').slice(1);
    await waitFor(() => expect(document.activeElement).toBe(rows[0]));
    await userEvent.keyboard('{End}');
    expect(document.activeElement).toBe(rows[1]);
    await userEvent.keyboard('{Home}{ArrowUp}');
    expect(document.activeElement).toBe(box);
  });

  it('approves a registration with its new file number, and keeps the reject dialog open on a conflict', async () => {
    let pending = [listPatient('p1', { fileNumber: 0, isPending: true })];
    const me = fakeMe({ permissions: ['VIEW_PATIENTS_DETAILS', 'CONFIRM_PATIENT_DETAILS'] });
    const mutate = (name: string) => {
      if (name === 'RejectPatient') return { code: 'CONFLICT' };
      pending = [];
      return { __typename: 'ConfirmedPatient', id: 'p1', fileNumber: 51, isPending: false };
    };
    const { sent } = renderDirectoryAt('/patients?list=pending', 'en', { me, mutate, patients: () => ({ items: pending, total: pending.length }) });
    await searchBox();
    expect(await screen.findByRole('columnheader', { name: 'Review' })).toBeTruthy();

    await userEvent.click(await screen.findByRole('button', { name: 'Reject' }));
    const dialog = await screen.findByRole('alertdialog', { name: 'Reject this registration?' });
    await userEvent.click(within(dialog).getByRole('button', { name: 'Reject' }));
    expect((await within(dialog).findByRole('alert')).textContent).toBe(
      'Nothing was rejected: this registration has an appointment that isn’t finished.',
    );
    await userEvent.keyboard('{Escape}');
    await waitFor(() => expect(screen.queryByRole('alertdialog')).toBeNull());

    await userEvent.click(screen.getByRole('button', { name: 'Approve' }));
    expect(await screen.findByText(/^Approved\. File no\. .?51.?\.$/)).toBeTruthy();
    expect(sent.find((query) => query.operationName === 'ConfirmPatient')?.variables).toEqual({ id: 'p1' });
    expect(await screen.findByText('No patients match.')).toBeTruthy();
  });
});
