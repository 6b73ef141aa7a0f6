import { screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it } from 'vitest';
import { fakeMe } from '../../../foundation/testing/fakeMe';
import { FakeClinic, patient, renderWithClinic } from '../../picker/testing/renderWithClinic';
import { RecallDateDialog } from './RecallDateDialog';
import { recallSchema, type RecallDateValue } from './useRecallDate';

/** What the form sends for a date and a note, or the last part of the catalogue key of the first refusal. */
function recallRequest(date: string, note: string): RecallDateValue | string {
  const checked = recallSchema.safeParse({ date, note });
  return checked.success ? checked.data : (checked.error.issues[0]?.message.replace('patientTools.recall.', '') ?? '');
}

function clinic() {
  return new FakeClinic({
    setPatientDueDate: ({ patientId, dueDate, dueNote }: { patientId: string; dueDate: string | null; dueNote: string | null }) =>
      patient(patientId, { dueDate, dueNote }),
    bulkSetPatientDueDate: ({ patientIds }: { patientIds: string[] }) => patientIds.length,
  });
}

function renderDialog(service: FakeClinic, patientIds: string[], current: RecallDateValue | null = null) {
  const saved: number[] = [];
  renderWithClinic(service, <RecallDateDialog open onOpenChange={() => undefined} patientIds={patientIds} current={current} onSaved={() => saved.push(1)} />, {
    me: fakeMe({ permissions: ['EDIT_PATIENTS_DETAILS'] }),
  });
  return saved;
}

describe('recall request', () => {
  it.each<[string, string, RecallDateValue | string]>([
    ['', 'note', 'dateRequired'],
    ['2027-01-15', '', { dueDate: '2027-01-15', dueNote: null }],
    ['2027-01-15', '   ', { dueDate: '2027-01-15', dueNote: null }],
    ['2027-01-15', ' call first ', { dueDate: '2027-01-15', dueNote: ' call first ' }],
    ['2027-01-15', 'x'.repeat(500), { dueDate: '2027-01-15', dueNote: 'x'.repeat(500) }],
    ['2027-01-15', 'x'.repeat(501), 'noteTooLong'],
  ])('date %j and note %j', (date, note, expected) => {
    expect(recallRequest(date, note)).toEqual(expected);
  });
});

describe('recall date dialog', () => {
  it('asks for a date before sending, then sets it for every selected patient', async () => {
    const user = userEvent.setup();
    const service = clinic();
    const saved = renderDialog(service, ['p-1', 'p-2']);
    const dialog = await screen.findByRole('dialog', { name: 'Set recall date for 2 patients' });
    await user.click(within(dialog).getByRole('button', { name: 'Save' }));
    expect(within(dialog).getByRole('alert').textContent).toBe('Choose a recall date.');
    await user.type(within(dialog).getByRole('textbox', { name: 'Recall date' }), '15012027');
    await user.click(within(dialog).getByRole('button', { name: 'Save' }));
    await waitFor(() => expect(saved).toEqual([1]));
    expect(service.sent('BulkSetPatientDueDate').map((request) => request.variables)).toEqual([
      { patientIds: ['p-1', 'p-2'], dueDate: '2027-01-15', dueNote: null },
    ]);
  });

  it('starts one patient’s form from their date and clears it with a null date and note', async () => {
    const user = userEvent.setup();
    const service = clinic();
    const saved = renderDialog(service, ['p-7'], { dueDate: '2027-03-01', dueNote: 'Cleaning' });
    const dialog = await screen.findByRole('dialog', { name: 'Set recall date' });
    expect(within(dialog).getByRole('textbox', { name: 'Note' })).toHaveProperty('value', 'Cleaning');
    expect(within(dialog).getByRole('textbox', { name: 'Recall date' })).toHaveProperty('value', '01/03/2027');
    await user.click(within(dialog).getByRole('button', { name: 'Clear recall date' }));
    await waitFor(() => expect(saved).toEqual([1]));
    expect(service.sent('SetPatientDueDate').map((request) => request.variables)).toEqual([{ patientId: 'p-7', dueDate: null, dueNote: null }]);
  });

  it('offers no clearing for one patient without a date, and keeps the dialog open with a failure', async () => {
    const user = userEvent.setup();
    const service = clinic();
    service.failing.set('SetPatientDueDate', 'NOT_FOUND');
    const saved = renderDialog(service, ['p-7']);
    const dialog = await screen.findByRole('dialog', { name: 'Set recall date' });
    expect(within(dialog).queryByRole('button', { name: 'Clear recall date' })).toBeNull();
    await user.type(within(dialog).getByRole('textbox', { name: 'Recall date' }), '15012027');
    await user.click(within(dialog).getByRole('button', { name: 'Save' }));
    expect((await within(dialog).findByRole('alert')).textContent).toMatch(/^We couldn’t find this/);
    expect(saved).toEqual([]);
  });
});
