import { screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it } from 'vitest';
import { fakeMe } from '../../../foundation/testing/fakeMe';
import { FakeClinic, renderWithClinic } from '../../picker/testing/renderWithClinic';
import type { DirectoryList } from '../directoryTypes';
import { BulkBar } from './BulkBar';

const EVERYTHING = ['VIEW_PATIENTS_DETAILS', 'EDIT_PATIENTS_DETAILS', 'DELETE_PATIENTS_DETAILS', 'CONFIRM_PATIENT_DETAILS'];

function clinic() {
  return new FakeClinic({
    companySettings: () => ({ allowDelete: true, requiredPatientFields: [], allowTemporaryPatients: true, chartNotation: 'FDI', chartChildTeeth: false }),
    patientTags: () => [
      { id: 'tag-vip', name: 'VIP', color: '#aa0000' },
      { id: 'tag-ortho', name: 'Ortho', color: '#00aa00' },
    ],
    branchCalendar: ({ branchId }: { branchId: string }) => ({ branchId, doctors: [{ user: { id: 'user-dr', name: 'Dr. Huda' } }] }),
    bulkUpdatePatientTags: ({ patientIds }: { patientIds: string[] }) => patientIds.length,
    bulkSetPatientPractitioner: () => 7,
    bulkSetPatientDisabled: ({ patientIds }: { patientIds: string[] }) => patientIds.length,
    bulkDeletePatients: () => 2,
    bulkConfirmPatients: () => 1,
    bulkSetPatientDueDate: ({ patientIds }: { patientIds: string[] }) => patientIds.length,
  });
}

function renderBar(service: FakeClinic, count: number, { list = 'all', permissions = EVERYTHING }: { list?: DirectoryList; permissions?: string[] } = {}) {
  const done: number[] = [];
  const ids = Array.from({ length: count }, (_, index) => `p-${index + 1}`);
  renderWithClinic(service, <BulkBar selectedIds={ids} list={list} onDone={() => done.push(1)} />, { me: fakeMe({ permissions }) });
  return { done, bar: () => screen.getByRole('region', { name: 'Bulk changes' }) };
}

const buttons = (root: HTMLElement) => within(root).queryAllByRole('button').map((button) => button.textContent);

describe('bulk bar', () => {
  it.each([
    [500, ['Add tags', 'Remove tags', 'Set recall date', 'Set practitioner', 'Disable', 'Move to recycle bin']],
    [501, []],
  ])('with %i selected offers %j', async (count, expected) => {
    const { bar } = renderBar(clinic(), count);
    await waitFor(() => expect(buttons(bar()).length).toBe(expected.length));
    expect(buttons(bar())).toEqual(expected);
    expect(within(bar()).queryByText('Select at most 500 patients for a bulk change.') !== null).toBe(count > 500);
  });

  it('adds the chosen tags, reports the server’s count and hands over', async () => {
    const user = userEvent.setup();
    const service = clinic();
    const { done } = renderBar(service, 2);
    await user.click(await screen.findByRole('button', { name: 'Add tags' }));
    await user.click(await screen.findByRole('checkbox', { name: 'Ortho' }));
    await user.click(screen.getByRole('button', { name: 'Apply' }));
    await screen.findByText('2 patients updated.');
    expect(service.sent('BulkUpdatePatientTags').map((request) => request.variables)).toEqual([
      { patientIds: ['p-1', 'p-2'], add: ['tag-ortho'], remove: [] },
    ]);
    expect(done).toEqual([1]);
  });

  it('keeps the confirmation open with the conflict text when nothing could be deleted', async () => {
    const user = userEvent.setup();
    const service = clinic();
    service.failing.set('BulkDeletePatients', 'CONFLICT');
    const { done, bar } = renderBar(service, 2);
    await user.click(await screen.findByRole('button', { name: 'Move to recycle bin' }));
    const dialog = screen.getByRole('alertdialog', { name: 'Move 2 patients to the recycle bin?' });
    await user.click(within(dialog).getByRole('button', { name: 'Move to recycle bin' }));
    const conflict = 'Nothing was deleted: a selected patient has appointments that are not finished.';
    expect((await within(dialog).findByRole('alert')).textContent).toBe(conflict);
    expect(done).toEqual([]);
    await user.click(within(dialog).getByRole('button', { name: 'Cancel' }));
    expect(within(bar()).getByRole('alert').textContent).toBe(conflict);
    // Asking again starts afresh.
    await user.click(within(bar()).getByRole('button', { name: 'Move to recycle bin' }));
    expect(within(screen.getByRole('alertdialog')).queryByRole('alert')).toBeNull();
  });

  it('keeps a confirmation open while its request runs', async () => {
    const user = userEvent.setup();
    const service = clinic();
    const release = service.hold('BulkSetPatientDisabled');
    const { done } = renderBar(service, 2);
    await user.click(await screen.findByRole('button', { name: 'Disable' }));
    const dialog = screen.getByRole('alertdialog', { name: 'Disable 2 patients?' });
    await user.click(within(dialog).getByRole('button', { name: 'Disable' }));
    await user.keyboard('{Escape}');
    expect(screen.getByRole('alertdialog', { name: 'Disable 2 patients?' })).toBe(dialog);
    release();
    await waitFor(() => expect(screen.queryByRole('alertdialog')).toBeNull());
    expect(service.sent('BulkSetPatientDisabled')[0]?.variables).toEqual({ patientIds: ['p-1', 'p-2'], value: true });
    expect(done).toEqual([1]);
  });

  it('runs one request at a time', async () => {
    const user = userEvent.setup();
    const service = clinic();
    const release = service.hold('BulkConfirmPatients');
    const { done } = renderBar(service, 1, { list: 'pending' });
    const approve = await screen.findByRole('button', { name: 'Approve' });
    await user.click(approve);
    await user.click(approve);
    expect(approve).toHaveProperty('disabled', true);
    expect(screen.getByRole('button', { name: 'Disable' })).toHaveProperty('disabled', true);
    release();
    await screen.findByText('1 patient updated.');
    expect(service.sent('BulkConfirmPatients')).toHaveLength(1);
    expect(done).toEqual([1]);
  });

  it('sets a practitioner from today’s doctors on the current branch, or none', async () => {
    const user = userEvent.setup();
    const service = clinic();
    renderBar(service, 2);
    await user.click(await screen.findByRole('button', { name: 'Set practitioner' }));
    const menu = await screen.findByRole('menu');
    await within(menu).findByRole('menuitem', { name: 'Dr. Huda' });
    expect(within(menu).getAllByRole('menuitem').map((item) => item.textContent)).toEqual(['Dr. Huda', 'No practitioner']);
    expect(service.sent('BulkPractitionerChoices')[0]?.variables).toMatchObject({ branchId: 'branch-a' });
    await user.click(within(menu).getByRole('menuitem', { name: 'No practitioner' }));
    await screen.findByText('7 patients updated.');
    expect(service.sent('BulkSetPatientPractitioner').map((request) => request.variables)).toEqual([
      { patientIds: ['p-1', 'p-2'], practitionerId: null },
    ]);
  });

  it('shows an editor without delete rights no recycle bin, and enables in the disabled list', async () => {
    const user = userEvent.setup();
    const service = clinic();
    const { bar } = renderBar(service, 3, { list: 'disabled', permissions: ['EDIT_PATIENT'] });
    await user.click(await screen.findByRole('button', { name: 'Enable' }));
    await screen.findByText('3 patients updated.');
    expect(service.sent('BulkSetPatientDisabled')[0]?.variables).toEqual({ patientIds: ['p-1', 'p-2', 'p-3'], value: false });
    expect(buttons(bar())).not.toContain('Move to recycle bin');
    expect(service.sent('PatientToolsSettings')).toEqual([]);
  });
});
