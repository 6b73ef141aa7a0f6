import { fireEvent, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it } from 'vitest';
import { renderFormAt, storedPatient } from './testing/formClinic';

/** The screen's code loads on first use. */
const fullName = () => screen.findByRole('textbox', { name: 'Full name' }, { timeout: 10_000 });
const phone = () => screen.getByRole('textbox', { name: 'Phone' }) as HTMLInputElement;
const save = (name = 'Save patient') => userEvent.click(screen.getByRole('button', { name }));
const created = (id = 'patient-new', fileNumber = 41) => storedPatient({ id, fileNumber });

// The whole app renders for each test, which takes a while on a busy machine.
describe('registering a patient', { timeout: 30_000 }, () => {
  it('reads Arabic-Indic digits as the clinic’s number and sends the built input', async () => {
    const { router, sent } = renderFormAt('/patients/new', 'en', { answer: () => created() });
    await userEvent.type(await fullName(), 'سلمى الراوي');
    await userEvent.type(phone(), '٠٧٧٠١٢٣٤٥٦٧');
    expect(screen.getByText(/^Saved as \W?\+9647701234567\W?$/)).toBeTruthy();
    await save();
    await waitFor(() => expect(router.state.location.pathname).toBe('/patients/patient-new'));
    const create = sent.find((operation) => operation.operationName === 'CreatePatient');
    expect(create?.variables.input).toEqual({ branchId: 'branch-a', firstName: 'سلمى الراوي', country: 'IQ', phone1: '٠٧٧٠١٢٣٤٥٦٧' });
  });

  it('checks required fields before sending and focuses the first invalid one', async () => {
    const { sent } = renderFormAt('/patients/new');
    await fullName();
    await save();
    expect(await screen.findByText('Enter the patient’s full name.')).toBeTruthy();
    expect(screen.getByText('Enter a phone number, like 0770 123 4567.')).toBeTruthy();
    expect(document.activeElement).toBe(screen.getByRole('textbox', { name: 'Full name' }));
    expect(sent.filter((operation) => operation.operationName === 'CreatePatient')).toEqual([]);
  });

  it('shows a refused field on the field, keeps every typed value and focuses it', async () => {
    renderFormAt('/patients/new', 'en', { answer: (name) => (name === 'CreatePatient' ? { refused: { code: 'VALIDATION', fields: ['phone1'] } } : []) });
    await userEvent.type(await fullName(), 'Salma Rawi');
    await userEvent.type(phone(), '12345');
    expect(screen.getByText(/doesn’t look valid/)).toBeTruthy();
    await save();
    await waitFor(() => expect(document.activeElement).toBe(phone()));
    expect(phone().getAttribute('aria-invalid')).toBe('true');
    expect(phone().value).toBe('12345');
    expect((screen.getByRole('textbox', { name: 'Full name' }) as HTMLInputElement).value).toBe('Salma Rawi');
  });

  it('clears the temporary box with a banner when the clinic turned temporary patients off', async () => {
    renderFormAt('/patients/new', 'en', {
      allowTemporaryPatients: true,
      answer: (name) => (name === 'CreatePatient' ? { refused: { code: 'VALIDATION', reason: 'TEMPORARY_PATIENTS_DISABLED' } } : []),
    });
    await userEvent.type(await fullName(), 'Salma');
    await userEvent.type(phone(), '07701234567');
    const box = screen.getByRole('checkbox', { name: 'Temporary patient (no file number yet)' }) as HTMLInputElement;
    await userEvent.click(box);
    await save();
    expect((await screen.findByRole('alert')).textContent).toBe('Temporary patients are turned off for this clinic.');
    expect(box.checked).toBe(false);
  });

  it('checks for duplicates once the phone has seven digits, and lists them', async () => {
    const { sent } = renderFormAt('/patients/new', 'en', {
      answer: (name) =>
        name === 'PatientDuplicates'
          ? [{ __typename: 'PatientDuplicate', patient: null, fileNumber: 9, branchName: 'Al-Mansour', matchedOn: ['PHONE'] }]
          : null,
    });
    await fullName();
    await userEvent.type(phone(), '077012');
    await new Promise((resolve) => setTimeout(resolve, 500));
    expect(sent.filter((operation) => operation.operationName === 'PatientDuplicates')).toEqual([]);
    await userEvent.type(phone(), '٣');
    expect(await screen.findByText(/^File \W?9\W? · \W?Al-Mansour\W?$/)).toBeTruthy();
    expect(screen.getByText('Same phone')).toBeTruthy();
    expect(sent.find((operation) => operation.operationName === 'PatientDuplicates')?.variables).toEqual({
      input: { phone1: '077012٣' },
      excludeId: null,
    });
  });
});

describe('editing a patient', { timeout: 30_000 }, () => {
  it('opens the record without a request when nothing changed', async () => {
    const { router, sent } = renderFormAt('/patients/patient-7/edit');
    await fullName();
    await save('Save changes');
    await waitFor(() => expect(router.state.location.pathname).toBe('/patients/patient-7'));
    expect(sent.filter((operation) => operation.operationName === 'UpdatePatient')).toEqual([]);
  });

  it('sends only what changed, with the split name moved to the full name', async () => {
    const { router, sent } = renderFormAt('/patients/patient-7/edit', 'en', {
      answer: (name) => (name === 'UpdatePatient' ? storedPatient() : []),
    });
    await fullName();
    const job = screen.getByRole('textbox', { name: 'Occupation' }) as HTMLInputElement;
    fireEvent.change(job, { target: { value: 'Pilot' } });
    await save('Save changes');
    await waitFor(() => expect(router.state.location.pathname).toBe('/patients/patient-7'));
    expect(sent.find((operation) => operation.operationName === 'UpdatePatient')?.variables).toEqual({
      id: 'patient-7',
      input: { job: 'Pilot', firstName: 'سلمى الراوي', lastName: '' },
    });
  });

  it('keeps a hidden phone out of the update, and lets the user replace it', async () => {
    const { sent } = renderFormAt('/patients/patient-7/edit', 'en', {
      patient: storedPatient({ phone1: '•••', lastName: null, firstName: 'سلمى الراوي' }),
      answer: (name) => (name === 'UpdatePatient' ? storedPatient() : []),
    });
    await fullName();
    expect(screen.getByText('Number hidden')).toBeTruthy();
    fireEvent.change(screen.getByRole('textbox', { name: 'Occupation' }), { target: { value: 'Pilot' } });
    await userEvent.click(screen.getByRole('button', { name: 'Replace number' }));
    await waitFor(() => expect(document.activeElement).toBe(phone()));
    expect(phone().value).toBe('');
    await save('Save changes');
    await waitFor(() => expect(sent.find((operation) => operation.operationName === 'UpdatePatient')?.variables.input).toEqual({ job: 'Pilot' }));
  });

  it('puts the ID details aside when their box is cleared and brings them back when it is ticked', async () => {
    renderFormAt('/patients/patient-7/edit', 'en', { patient: storedPatient({ nationalId: 'A1234', idType: 'PASSPORT' }) });
    await fullName();
    const box = screen.getByRole('checkbox', { name: 'Add ID details' });
    expect((screen.getByRole('textbox', { name: 'ID number' }) as HTMLInputElement).value).toBe('A1234');
    await userEvent.click(box);
    expect(screen.queryByRole('textbox', { name: 'ID number' })).toBeNull();
    await userEvent.click(box);
    expect((screen.getByRole('textbox', { name: 'ID number' }) as HTMLInputElement).value).toBe('A1234');
    expect((screen.getByRole('combobox', { name: 'ID type' }) as HTMLSelectElement).value).toBe('PASSPORT');
  });

  it.each([
    { edit: 'nothing', change: async () => undefined, asks: false },
    {
      edit: 'the ID details put aside and brought back',
      change: async () => {
        await userEvent.click(screen.getByRole('checkbox', { name: 'Add ID details' }));
        await userEvent.click(screen.getByRole('checkbox', { name: 'Add ID details' }));
      },
      asks: false,
    },
    { edit: 'the occupation', change: () => userEvent.type(screen.getByRole('textbox', { name: 'Occupation' }), 'Pilot'), asks: true },
  ])('leaving after changing $edit asks to discard: $asks', async ({ change, asks }) => {
    const { router } = renderFormAt('/patients/patient-7/edit', 'en', { patient: storedPatient({ nationalId: 'A1234', idType: 'PASSPORT' }) });
    await fullName();
    await change();
    await userEvent.click(screen.getByRole('button', { name: 'Cancel' }));
    if (asks) {
      await screen.findByRole('alertdialog', { name: 'Discard changes?' });
      expect(router.state.location.pathname).toBe('/patients/patient-7/edit');
    } else {
      await waitFor(() => expect(router.state.location.pathname).toBe('/patients/patient-7'));
    }
  });

  it('says so when the patient is not found', async () => {
    renderFormAt('/patients/patient-7/edit', 'en', { patient: { refused: { code: 'NOT_FOUND' } } });
    expect(await screen.findByText(/This patient can’t be found/, undefined, { timeout: 5000 })).toBeTruthy();
  });
});
