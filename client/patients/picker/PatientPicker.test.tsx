import { act, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { describe, expect, it } from 'vitest';
import { PatientPicker, type PatientPickerProps } from './PatientPicker';
import { FakeClinic, patient, renderWithClinic } from './testing/renderWithClinic';

const PATIENTS = [
  patient('p-1', { firstName: 'علي', lastName: 'حسن', firstNameEn: 'Ali', lastNameEn: 'Hassan', fileNumber: 12, phone1: '+9647701234567' }),
  patient('p-2', { firstNameEn: 'Alia', lastNameEn: 'Kareem', isDisabled: true, branch: { id: 'branch-b', name: 'Al-Mansour' } }),
  patient('p-3', { firstNameEn: 'Alaa', lastNameEn: 'Jaber', fileNumber: 40 }),
];

function clinic() {
  return new FakeClinic({
    patients: ({ filter }: { filter: { search: string } }) => {
      const items = PATIENTS.filter((row) => `${row.firstNameEn} ${row.lastNameEn}`.toLowerCase().includes(filter.search.trim().toLowerCase()));
      return { items, total: items.length, page: 1, pageSize: 20 };
    },
    patient: ({ id }: { id: string }) => PATIENTS.find((row) => row.id === id),
  });
}

type Props = Partial<Omit<PatientPickerProps, 'value' | 'onChange'>>;

function renderPicker(service: FakeClinic, initial: string | null = null, props: Props = {}, locale: 'en' | 'ar' = 'en') {
  const changes: (string | null)[] = [];
  function Harness() {
    const [value, setValue] = useState(initial);
    return (
      <PatientPicker
        {...props}
        value={value}
        onChange={(next) => {
          changes.push(next);
          setValue(next);
        }}
      />
    );
  }
  renderWithClinic(service, <Harness />, { locale });
  return { changes };
}

/** Text without the isolation marks placed around message arguments. */
const plain = (text: string | null | undefined) => (text ?? '').replace(/[\u2068\u2069]/g, '');
const optionTexts = () => screen.queryAllByRole('option').map((option) => plain(option.textContent));

describe('patient picker', () => {
  it('prompts before typing, searches the settled text once with the branch, and lists the results without the excluded', async () => {
    const user = userEvent.setup();
    const service = clinic();
    renderPicker(service, null, { branchId: 'branch-a', excludeIds: ['p-3'] });
    const box = await screen.findByRole('combobox', { name: 'Patient' });
    await user.click(box);
    expect(screen.getByRole('status').textContent).toBe('Type to search patients.');
    await user.type(box, '   ');
    expect(screen.getByRole('status').textContent).toBe('Type to search patients.');
    await user.type(box, 'al');
    expect(screen.getByRole('status').textContent).toBe('Searching…');
    await waitFor(() => expect(optionTexts()).toHaveLength(2));
    expect(service.sent('PatientSearch').map((request) => request.variables)).toEqual([{ search: '   al', branchId: 'branch-a' }]);
    expect(optionTexts()).toEqual(['Ali Hassanعلي حسنFile 12 · +964 770 123 4567 · Karrada', 'Alia KareemDisabledAl-Mansour']);
    expect(box.getAttribute('aria-activedescendant')).toBe(screen.getAllByRole('option')[0]!.id);
  });

  it.each([
    ['nobody matches', 'zz', undefined, 'No patients found.'],
    ['the search fails', 'al', 'FORBIDDEN', 'You don’t have permission to do this. Ask your clinic administrator if you need it.'],
  ])('says so when %s', async (_case, text, failure, message) => {
    const user = userEvent.setup();
    const service = clinic();
    if (failure) service.failing.set('PatientSearch', failure);
    renderPicker(service);
    await user.type(await screen.findByRole('combobox'), text);
    await waitFor(() => expect(screen.getByRole('status').textContent).toBe(message));
    expect(optionTexts()).toEqual([]);
  });

  it('moves through the results with the arrows and chooses with Enter; Escape closes without choosing', async () => {
    const user = userEvent.setup();
    const service = clinic();
    const { changes } = renderPicker(service);
    const box = await screen.findByRole('combobox');
    await user.type(box, 'al');
    await waitFor(() => expect(optionTexts()).toHaveLength(3));
    await user.keyboard('{ArrowDown}{ArrowDown}{ArrowDown}{ArrowUp}');
    expect(screen.getByRole('option', { selected: true }).textContent).toMatch(/^Alaa Jaber/);
    await user.keyboard('{Escape}');
    expect(box.getAttribute('aria-expanded')).toBe('false');
    expect(changes).toEqual([]);

    await user.type(box, 'al');
    await waitFor(() => expect(optionTexts()).toHaveLength(3));
    await user.keyboard('{ArrowDown}{Enter}');
    expect(changes).toEqual(['p-2']);
    expect(box).toHaveProperty('value', 'Alia Kareem');
    expect(box.getAttribute('aria-expanded')).toBe('false');
    // The chosen patient is known: nothing is loaded for it.
    expect(service.sent('PatientComboboxPatient')).toEqual([]);
  });

  it('chooses with the mouse, and the clear button empties the value and returns the focus to the box', async () => {
    const user = userEvent.setup();
    const { changes } = renderPicker(clinic());
    const box = await screen.findByRole('combobox');
    await user.type(box, 'hassan');
    await user.click(await screen.findByRole('option', { name: /Ali Hassan/ }));
    expect(box).toHaveProperty('value', 'Ali Hassan');
    await user.click(screen.getByRole('button', { name: 'Clear the patient' }));
    expect(changes).toEqual(['p-1', null]);
    expect(box).toHaveProperty('value', '');
    expect(document.activeElement).toBe(box);
    expect(screen.queryByRole('button', { name: 'Clear the patient' })).toBeNull();
  });

  it('loads the name of a held id, in the interface’s script', async () => {
    const service = clinic();
    renderPicker(service, 'p-1', {}, 'ar');
    const box = await screen.findByRole('combobox', { name: 'المريض' });
    await waitFor(() => expect(box).toHaveProperty('value', 'علي حسن'));
    expect(service.sent('PatientComboboxPatient').map((request) => request.variables)).toEqual([{ id: 'p-1' }]);
  });

  it('shows under the field why a held id could not be loaded', async () => {
    const service = clinic();
    service.failing.set('PatientComboboxPatient', 'NOT_FOUND');
    renderPicker(service, 'p-9', { id: 'referrer', label: 'Referred by' });
    const alert = await screen.findByRole('alert');
    expect(plain(alert.textContent)).toBe(
      'The chosen patient couldn’t be loaded. We couldn’t find this. It may have been deleted or moved. Reload to see the latest.',
    );
    const box = screen.getByRole('combobox', { name: 'Referred by' });
    expect(box.id).toBe('referrer');
    expect(box.getAttribute('aria-describedby')).toBe(alert.id);
  });

  it('takes its name from an element outside the field', async () => {
    renderWithClinic(clinic(), <><span id="referrer-label">Referred by</span><PatientPicker value={null} onChange={() => undefined} labelledBy="referrer-label" /></>);
    expect((await screen.findByRole('combobox', { name: 'Referred by' })).getAttribute('aria-label')).toBeNull();
  });

  it('offers nothing while disabled', async () => {
    renderPicker(clinic(), 'p-1', { disabled: true });
    const box = await screen.findByRole('combobox');
    await waitFor(() => expect(box).toHaveProperty('value', 'Ali Hassan'));
    expect(box).toHaveProperty('disabled', true);
    expect(screen.queryByRole('button')).toBeNull();
    await act(async () => undefined);
    expect(within(document.body).queryAllByRole('option')).toEqual([]);
  });
});
