import { screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { toast } from 'sonner';
import { afterEach, describe, expect, it } from 'vitest';
import { answered, FakeChartService, renderRecordDialog } from '../notes/testing/renderRecordDialog';
import { CanalRecordDialog } from './CanalRecordDialog';
import type { CanalRecordValue } from './canalForm';

function recordOut(fields: Record<string, unknown>) {
  return {
    id: 'canal-new', patientId: 'p-1', tooth: 16, recordedAt: '2026-01-05T08:00:00Z', referencePoints: null, doctorId: 'user-1',
    appointmentId: null, canals: [], doctor: null, ...fields,
  };
}

function service(allowDelete = true) {
  return new FakeChartService({
    companySettings: () => ({ allowDelete, requiredPatientFields: [], allowTemporaryPatients: false, chartNotation: 'FDI', chartChildTeeth: true }),
    branchCalendar: ({ branchId }: { branchId: string }) => ({ branchId, doctors: [] }),
    createCanalRecord: ({ input }: { input: Record<string, unknown> }) => recordOut(input),
    updateCanalRecord: ({ id, input }: { id: string; input: Record<string, unknown> }) => recordOut({ id, ...input }),
    deleteCanalRecord: ({ id }: { id: string }) => id,
  });
}

function open(fake: FakeChartService, record: CanalRecordValue | null, permissions: string[] = []) {
  const closed: number[] = [];
  renderRecordDialog(
    fake,
    <CanalRecordDialog patientId="p-1" tooth={16} record={record} defaultDoctorId={null} appointmentId={null} onClose={() => closed.push(1)} />,
    { permissions },
  );
  return closed;
}

async function fill(field: HTMLElement, text: string) {
  const user = userEvent.setup();
  await user.clear(field);
  await user.click(field);
  await user.paste(text);
}

describe('canal record dialog', () => {
  it('asks for one valid length, then sends only the canals with a length', async () => {
    const user = userEvent.setup();
    const fake = service();
    const closed = open(fake, null);
    const dialog = await screen.findByRole('dialog', { name: 'New canal record for tooth \u206816\u2069' });
    const length = (canal: string) => within(dialog).getByRole('textbox', { name: `Working length of \u2068${canal}\u2069 in mm` });
    expect(within(dialog).getAllByRole('rowheader').map((cell) => cell.textContent)).toEqual(['MB1', 'MB2', 'DB', 'P']);

    await user.click(within(dialog).getByRole('button', { name: 'Save' }));
    expect(within(dialog).getByRole('alert').textContent).toBe('Enter the working length of at least one canal.');
    await fill(length('MB1'), '40.05');
    await user.click(within(dialog).getByRole('button', { name: 'Save' }));
    expect(within(dialog).getByRole('alert').textContent).toBe('Enter more than 0 and up to 40 mm, with at most one decimal.');
    expect(fake.sent('CreateCanalRecord')).toEqual([]);

    await fill(length('MB1'), '40');
    await fill(length('P'), '19.5');
    await fill(within(dialog).getByRole('textbox', { name: 'Reference point of \u2068P\u2069' }), ' Palatal cusp ');
    await user.click(within(dialog).getByRole('button', { name: 'Save' }));
    await waitFor(() => expect(closed).toEqual([1]));
    expect(fake.sent('CreateCanalRecord')).toEqual([
      { input: { patientId: 'p-1', tooth: 16, canals: [{ name: 'MB1', workingLengthMm: 40 }, { name: 'P', workingLengthMm: 19.5, referencePoint: 'Palatal cusp' }] } },
    ]);
  });

  it('leaves unchanged canals out of an edit and puts a refused canal on its row', async () => {
    const user = userEvent.setup();
    const record: CanalRecordValue = {
      id: 'canal-7', tooth: 16, referencePoints: 'Cusps', doctorId: 'user-1', appointmentId: null,
      canals: [{ name: 'MB1', workingLengthMm: 20, referencePoint: null }, { name: 'DB', workingLengthMm: 19, referencePoint: null }],
    };
    const fake = service();
    const closed = open(fake, record);
    const dialog = await screen.findByRole('dialog', { name: 'Canal record for tooth \u206816\u2069' });
    await fill(within(dialog).getByRole('textbox', { name: 'Reference points' }), 'Cusp tips');
    fake.refuseNext('UpdateCanalRecord', { code: 'VALIDATION', field: 'canals', fields: ['canals'], index: 1, reason: 'INVALID_CANAL' });
    await fill(within(dialog).getByRole('textbox', { name: 'Working length of \u2068P\u2069 in mm' }), '21');
    await user.click(within(dialog).getByRole('button', { name: 'Save' }));
    const alert = await within(dialog).findByRole('alert');
    expect(alert.textContent).toBe('This canal is not on this type of tooth.');
    expect(alert.closest('tr')?.querySelector('th')?.textContent).toBe('DB');
    expect(closed).toEqual([]);

    await fill(within(dialog).getByRole('textbox', { name: 'Working length of \u2068P\u2069 in mm' }), '');
    await user.click(within(dialog).getByRole('button', { name: 'Save' }));
    await waitFor(() => expect(closed).toEqual([1]));
    expect(fake.sent('UpdateCanalRecord').at(-1)).toEqual({ id: 'canal-7', input: { referencePoints: 'Cusp tips' } });
  });

  describe('deleting', () => {
    afterEach(() => toast.dismiss());
    const toasts = () => toast.getToasts().flatMap((shown) => ('dismiss' in shown && shown.dismiss) || !('title' in shown) ? [] : [shown.title]);
    const stored: CanalRecordValue = {
      id: 'canal-7', tooth: 16, referencePoints: null, doctorId: 'user-1', appointmentId: null,
      canals: [{ name: 'MB1', workingLengthMm: 20, referencePoint: null }],
    };

    it.each([
      { when: 'without the permission', permissions: ['DELETE_NOTES'], allowDelete: true, record: stored },
      { when: 'when the clinic turned deleting off', permissions: ['DELETE_CANALS'], allowDelete: false, record: stored },
      { when: 'on a record not saved yet', permissions: ['DELETE_CANALS'], allowDelete: true, record: null },
    ])('offers no delete $when', async ({ permissions, allowDelete, record }) => {
      const fake = service(allowDelete);
      open(fake, record, permissions);
      const dialog = await screen.findByRole('dialog');
      await answered(fake, 'ChartCompanySettings');
      expect(within(dialog).queryByRole('button', { name: 'Delete' })).toBeNull();
    });

    it('keeps the dialog and its lengths when a confirmed delete is refused, and closes once it goes through', async () => {
      const user = userEvent.setup();
      const fake = service();
      const closed = open(fake, stored, ['DELETE_CANALS']);
      const dialog = await screen.findByRole('dialog', { name: 'Canal record for tooth \u206816\u2069' });
      const length = within(dialog).getByRole('textbox', { name: 'Working length of \u2068MB1\u2069 in mm' });
      await fill(length, '21.5');
      const confirmDelete = async () => {
        await user.click(await within(dialog).findByRole('button', { name: 'Delete' }));
        const confirm = await screen.findByRole('alertdialog', { name: 'Delete this canal record?' });
        expect(confirm.textContent).toContain('The canal record will be removed from the chart and its history.');
        await user.click(within(confirm).getByRole('button', { name: 'Delete' }));
      };

      fake.refuseNext('DeleteCanalRecord', { code: 'NOT_FOUND' });
      await confirmDelete();
      expect((await within(dialog).findByRole('alert')).textContent).toBe(
        'We couldn’t find this. It may have been deleted or moved. Reload to see the latest.',
      );
      expect(closed).toEqual([]);
      expect(length).toHaveProperty('value', '21.5');
      expect(toasts()).not.toContain('Canal record deleted.');

      await confirmDelete();
      await waitFor(() => expect(closed).toEqual([1]));
      expect(fake.sent('DeleteCanalRecord')).toEqual([{ id: 'canal-7' }, { id: 'canal-7' }]);
      expect(fake.sent('UpdateCanalRecord')).toEqual([]);
      expect(toasts()).toContain('Canal record deleted.');
    });
  });
});
