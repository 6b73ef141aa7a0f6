import { screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { toast } from 'sonner';
import { afterEach, describe, expect, it } from 'vitest';
import { NoteDialog } from './NoteDialog';
import type { NoteRecord } from './noteForm';
import { answered, FakeChartService, renderRecordDialog } from './testing/renderRecordDialog';

const TEMPLATES = [
  { id: 'g-1', name: 'Examination', templates: [{ id: 't-1', name: 'Check-up', body: 'Routine check-up.' }, { id: 't-2', name: 'Sensitivity', body: 'Sensitive to cold.' }] },
];

function noteOut(input: Record<string, unknown>, id = 'note-new') {
  return {
    id, patientId: 'p-1', tooth: null, url: null, starred: false, createdAt: '2026-01-05T08:00:00Z', doctorId: 'user-1',
    appointmentId: null, doctor: null, appointment: null, body: '', ...input,
  };
}

function service(allowDelete = true) {
  return new FakeChartService({
    noteTemplateGroups: () => TEMPLATES,
    companySettings: () => ({ allowDelete, requiredPatientFields: [], allowTemporaryPatients: false, chartNotation: 'UNIVERSAL', chartChildTeeth: true }),
    branchCalendar: ({ branchId }: { branchId: string }) => ({ branchId, doctors: [{ user: { id: 'user-2', name: 'Dr Layla' } }] }),
    createNote: ({ input }: { input: Record<string, unknown> }) => noteOut(input),
    updateNote: ({ id, input }: { id: string; input: Record<string, unknown> }) => noteOut(input, id),
    deleteNote: ({ id }: { id: string }) => id,
  });
}

function open(fake: FakeChartService, note: NoteRecord | null = null, appointmentId: string | null = null, permissions: string[] = []) {
  const closed: number[] = [];
  renderRecordDialog(
    fake,
    <NoteDialog patientId="p-1" tooth={16} note={note} defaultDoctorId={null} appointmentId={appointmentId} onClose={() => closed.push(1)} />,
    { permissions },
  );
  return closed;
}

describe('note dialog', () => {
  it('asks for a body and a web link before sending, then sends the trimmed note', async () => {
    const user = userEvent.setup();
    const fake = service();
    const closed = open(fake, null, 'visit-4');
    const dialog = await screen.findByRole('dialog', { name: 'Note on tooth \u20683\u2069' });
    await user.click(within(dialog).getByRole('button', { name: 'Save' }));
    expect(within(dialog).getByRole('alert').textContent).toBe('Write the note.');
    await user.click(within(dialog).getByRole('textbox', { name: 'Note' }));
    await user.paste('  Cracked cusp  ');
    await user.click(within(dialog).getByRole('textbox', { name: 'Link' }));
    await user.paste('javascript:alert(1)');
    await user.click(within(dialog).getByRole('button', { name: 'Save' }));
    expect(within(dialog).getByRole('alert').textContent).toBe('Enter a web address that starts with http:// or https://.');
    expect(fake.sent('CreateNote')).toEqual([]);

    await user.clear(within(dialog).getByRole('textbox', { name: 'Link' }));
    await user.click(within(dialog).getByRole('textbox', { name: 'Link' }));
    await user.paste('https://scan.test/7');
    await user.click(within(dialog).getByRole('checkbox', { name: 'Star this note' }));
    await user.selectOptions(within(dialog).getByRole('combobox', { name: 'Doctor' }), 'Dr Layla');
    await user.click(within(dialog).getByRole('button', { name: 'Save' }));
    await waitFor(() => expect(closed).toEqual([1]));
    expect(fake.sent('CreateNote')).toEqual([
      { input: { patientId: 'p-1', tooth: 16, body: 'Cracked cusp', starred: true, url: 'https://scan.test/7', doctorId: 'user-2', appointmentId: 'visit-4' } },
    ]);
  });

  it('fills an untouched body from a template and asks before replacing the user’s own text', async () => {
    const user = userEvent.setup();
    open(service());
    const dialog = await screen.findByRole('dialog', { name: 'Note on tooth \u20683\u2069' });
    const template = await within(dialog).findByRole('combobox', { name: 'Template' });
    const body = within(dialog).getByRole('textbox', { name: 'Note' });
    await user.selectOptions(template, 'Check-up');
    expect(body).toHaveProperty('value', 'Routine check-up.');
    await user.selectOptions(template, 'Sensitivity');
    expect(body).toHaveProperty('value', 'Sensitive to cold.');

    await user.click(body);
    await user.paste(' Worse at night.');
    await user.selectOptions(template, 'Check-up');
    const confirm = await screen.findByRole('alertdialog', { name: 'Replace the note with the template?' });
    await user.click(within(confirm).getByRole('button', { name: 'Keep my text' }));
    expect(body).toHaveProperty('value', 'Sensitive to cold. Worse at night.');
    await user.selectOptions(template, 'Check-up');
    await user.click(within(await screen.findByRole('alertdialog')).getByRole('button', { name: 'Replace' }));
    expect(body).toHaveProperty('value', 'Routine check-up.');
  });

  it('sends only what an edit changed, and nothing when nothing did', async () => {
    const user = userEvent.setup();
    const stored: NoteRecord = { id: 'note-3', body: 'Old', url: 'https://scan.test/1', starred: true, doctorId: 'user-2', appointmentId: null };
    const fake = service();
    const closed = open(fake, stored);
    const dialog = await screen.findByRole('dialog', { name: 'Edit note' });
    await user.click(within(dialog).getByRole('button', { name: 'Save' }));
    await waitFor(() => expect(closed).toEqual([1]));
    expect(fake.sent('UpdateNote')).toEqual([]);
  });

  it('sends a cleared link as null and shows a refused field at that field, staying open', async () => {
    const user = userEvent.setup();
    const stored: NoteRecord = { id: 'note-3', body: 'Old', url: 'https://scan.test/1', starred: false, doctorId: 'user-2', appointmentId: null };
    const fake = service();
    const closed = open(fake, stored);
    const dialog = await screen.findByRole('dialog', { name: 'Edit note' });
    await user.clear(within(dialog).getByRole('textbox', { name: 'Link' }));
    fake.refuseNext('UpdateNote', { code: 'VALIDATION', field: 'doctorId', fields: ['doctorId'] });
    await user.click(within(dialog).getByRole('button', { name: 'Save' }));
    expect((await within(dialog).findByRole('alert')).textContent).toBe('Check this field.');
    expect(within(dialog).getByRole('combobox', { name: 'Doctor' }).getAttribute('aria-invalid')).toBe('true');
    expect(closed).toEqual([]);
    await user.click(within(dialog).getByRole('button', { name: 'Save' }));
    await waitFor(() => expect(closed).toEqual([1]));
    expect(fake.sent('UpdateNote')).toEqual([{ id: 'note-3', input: { url: null } }, { id: 'note-3', input: { url: null } }]);
  });

  describe('deleting', () => {
    afterEach(() => toast.dismiss());
    const toasts = () => toast.getToasts().flatMap((shown) => ('dismiss' in shown && shown.dismiss) || !('title' in shown) ? [] : [shown.title]);
    const stored: NoteRecord = { id: 'note-3', body: 'Old', url: null, starred: false, doctorId: 'user-2', appointmentId: null };

    it.each([
      { when: 'without the permission', permissions: [], allowDelete: true, note: stored },
      { when: 'when the clinic turned deleting off', permissions: ['DELETE_NOTES'], allowDelete: false, note: stored },
      { when: 'on a note not saved yet', permissions: ['DELETE_NOTES'], allowDelete: true, note: null },
    ])('offers no delete $when', async ({ permissions, allowDelete, note }) => {
      const fake = service(allowDelete);
      open(fake, note, null, permissions);
      const dialog = await screen.findByRole('dialog');
      await answered(fake, 'ChartCompanySettings');
      expect(within(dialog).queryByRole('button', { name: 'Delete' })).toBeNull();
    });

    it('asks first, then deletes the note by its id and closes', async () => {
      const user = userEvent.setup();
      const fake = service();
      const closed = open(fake, stored, null, ['DELETE_NOTES']);
      const dialog = await screen.findByRole('dialog', { name: 'Edit note' });
      await user.click(await within(dialog).findByRole('button', { name: 'Delete' }));
      const confirm = await screen.findByRole('alertdialog', { name: 'Delete this note?' });
      expect(confirm.textContent).toContain('The note will be removed from the chart and its history.');
      await user.click(within(confirm).getByRole('button', { name: 'Cancel' }));
      expect(fake.sent('DeleteNote')).toEqual([]);
      expect(closed).toEqual([]);

      await user.click(within(dialog).getByRole('button', { name: 'Delete' }));
      await user.click(within(await screen.findByRole('alertdialog')).getByRole('button', { name: 'Delete' }));
      await waitFor(() => expect(closed).toEqual([1]));
      expect(fake.sent('DeleteNote')).toEqual([{ id: 'note-3' }]);
      expect(toasts()).toContain('Note deleted.');
    });

    it('keeps the dialog and the user’s edits when the delete is refused, and lets them try again', async () => {
      const user = userEvent.setup();
      const fake = service();
      const closed = open(fake, stored, null, ['DELETE_NOTES']);
      const dialog = await screen.findByRole('dialog', { name: 'Edit note' });
      await user.click(within(dialog).getByRole('textbox', { name: 'Note' }));
      await user.paste(' and new');
      fake.refuseNext('DeleteNote', { code: 'DELETE_DISABLED' });
      await user.click(await within(dialog).findByRole('button', { name: 'Delete' }));
      await user.click(within(await screen.findByRole('alertdialog')).getByRole('button', { name: 'Delete' }));
      expect((await within(dialog).findByRole('alert')).textContent).toBe('Deleting is turned off for this clinic.');
      expect(closed).toEqual([]);
      expect(within(dialog).getByRole('textbox', { name: 'Note' })).toHaveProperty('value', 'Old and new');
      expect(toasts()).not.toContain('Note deleted.');

      await user.click(within(dialog).getByRole('button', { name: 'Delete' }));
      await user.click(within(await screen.findByRole('alertdialog')).getByRole('button', { name: 'Delete' }));
      await waitFor(() => expect(closed).toEqual([1]));
      expect(fake.sent('DeleteNote')).toEqual([{ id: 'note-3' }, { id: 'note-3' }]);
    });
  });
});
