import { screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it } from 'vitest';
import { fakeMe } from '../../../foundation/testing/fakeMe';
import { FakeClinic, patient, renderWithClinic } from '../../picker/testing/renderWithClinic';
import type { DirectorySearch } from '../directoryTypes';
import { DuplicatesPanel } from './DuplicatesPanel';

const MERGER = ['VIEW_PATIENTS_DETAILS', 'EDIT_PATIENTS_DETAILS', 'DELETE_PATIENTS_DETAILS'];

const GROUPS = [
  {
    key: '+9647701234567',
    matchedOn: 'PHONE',
    patients: [
      patient('p-1', { displayName: 'Ali Hassan', fileNumber: 12, phone1: '+9647701234567' }),
      patient('p-2', { displayName: 'Ali H.', fileNumber: 0, isPending: true, phone1: '+9647701234567' }),
      patient('p-3', { displayName: 'A. Hassan', fileNumber: 0, phone1: '+9647701234567' }),
    ],
  },
  { key: 'name', matchedOn: 'NAME', patients: [patient('p-4', { displayName: 'Sara Ali', fileNumber: 5 }), patient('p-5', { displayName: 'Sara Ali', fileNumber: 6 })] },
];

function clinic({ allowDelete = true, total = GROUPS.length } = {}) {
  return new FakeClinic({
    duplicatePatientGroups: ({ page }: { page: { page: number } }) => ({ items: page.page === 1 ? GROUPS : [], total, page: page.page, pageSize: 25 }),
    companySettings: () => ({ allowDelete, requiredPatientFields: [], allowTemporaryPatients: true, chartNotation: 'FDI', chartChildTeeth: false }),
    requestPatientMerge: ({ sourceId, targetId }: { sourceId: string; targetId: string }) => ({
      id: 'merge-1', status: 'PENDING', createdAt: '2026-12-16T09:00:00Z', source: patient(sourceId), target: patient(targetId),
    }),
    completePatientMerge: ({ id }: { id: string }) => ({ id, status: 'COMPLETED', createdAt: '2026-12-16T09:00:00Z', source: patient('p-2'), target: patient('p-1') }),
  });
}

function renderPanel(service: FakeClinic, search: DirectorySearch = { list: 'duplicates' }, permissions = MERGER) {
  const changes: Partial<DirectorySearch>[] = [];
  renderWithClinic(service, <DuplicatesPanel search={search} branchId={null} onChange={(change) => changes.push(change)} />, {
    me: fakeMe({ permissions }),
  });
  return changes;
}

async function openMerge(user: ReturnType<typeof userEvent.setup>) {
  const group = await screen.findByRole('region', { name: 'Same phone' });
  await user.click(within(group).getByRole('button', { name: 'Merge…' }));
  return screen.findByRole('dialog', { name: 'Merge duplicate records' });
}

const plain = (text: string | null) => (text ?? '').replace(/[\u2068\u2069]/g, '');

describe('duplicates panel', () => {
  it('heads each group with its reason and lists its records with their badges and links', async () => {
    renderPanel(clinic());
    const group = await screen.findByRole('region', { name: 'Same phone' });
    const rows = within(group).getAllByRole('row').slice(1).map((row) => within(row).getAllByRole('cell').slice(0, 2).map((cell) => cell.textContent));
    expect(rows).toEqual([['Ali Hassan', '12'], ['Ali H.', 'Waiting for approval'], ['A. Hassan', 'Temporary']]);
    expect(within(group).getByRole('link', { name: 'Ali H.' }).getAttribute('href')).toBe('/patients/p-2');
    expect(screen.getByRole('region', { name: 'Same name and birth date' })).toBeTruthy();
  });

  it('moves back to the last page when the page asked for is past the end', async () => {
    const changes = renderPanel(clinic({ total: 60 }), { list: 'duplicates', page: 7 });
    await waitFor(() => expect(changes).toEqual([{ page: 3 }]));
  });

  it('offers no merging without the right to delete records', async () => {
    renderPanel(clinic(), { list: 'duplicates' }, ['VIEW_PATIENTS_DETAILS', 'EDIT_PATIENTS_DETAILS']);
    const group = await screen.findByRole('region', { name: 'Same phone' });
    expect(within(group).queryByRole('button')).toBeNull();
  });

  it('merges the chosen record into the kept one in two requests and refreshes the groups', async () => {
    const user = userEvent.setup();
    const service = clinic();
    renderPanel(service);
    const dialog = await openMerge(user);
    const effect = () => plain(within(dialog).getByText(/moves to the recycle bin/).textContent);
    expect(effect()).toBe('Ali H. moves to the recycle bin. Their appointments, tags, family links and recall date move to Ali Hassan.');
    await user.click(within(within(dialog).getByRole('group', { name: 'Record to merge into it' })).getByRole('radio', { name: /A\. Hassan/ }));
    expect(effect()).toMatch(/^A\. Hassan moves/);
    await user.click(within(dialog).getByRole('button', { name: 'Merge' }));
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());
    expect(plain((await screen.findByText(/Merged into/)).textContent)).toBe('Merged into Ali Hassan.');
    expect(service.sent('RequestPatientMerge').map((request) => request.variables)).toEqual([{ sourceId: 'p-3', targetId: 'p-1' }]);
    expect(service.sent('CompletePatientMerge').map((request) => request.variables)).toEqual([{ id: 'merge-1' }]);
    await waitFor(() => expect(service.sent('DuplicatePatientGroups')).toHaveLength(2));
  });

  it.each([
    ['a refused request stops there', 'RequestPatientMerge', 'CONFLICT', 'One of these patients is already in a pending merge.', false],
    ['records that cannot merge', 'RequestPatientMerge', 'VALIDATION', 'These records can’t be merged.', false],
    ['a lost connection while finishing leaves it pending', 'CompletePatientMerge', 'NETWORK', 'The merge was requested but not finished. Finish or cancel it in Pending merges.', true],
    ['a refused completion', 'CompletePatientMerge', 'FORBIDDEN', 'You don’t have permission to do this. Ask your clinic administrator if you need it.', true],
  ])('%s', async (_case, operation, code, message, linked) => {
    const user = userEvent.setup();
    const service = clinic();
    service.failing.set(operation, code);
    const changes = renderPanel(service);
    const dialog = await openMerge(user);
    await user.click(within(dialog).getByRole('button', { name: 'Merge' }));
    const alert = await within(dialog).findByRole('alert');
    expect(within(alert).getByText(message)).toBeTruthy();
    expect(service.sent('CompletePatientMerge')).toHaveLength(operation === 'CompletePatientMerge' ? 1 : 0);
    const link = within(alert).queryByRole('button', { name: 'Open Pending merges' });
    expect(link !== null).toBe(linked);
    if (link) {
      await waitFor(() => expect(service.sent('DuplicatePatientGroups')).toHaveLength(2));
      await user.click(link);
      expect(changes).toEqual([{ list: 'merges' }]);
    }
  });

  it('only requests the merge where the clinic does not allow deleting', async () => {
    const user = userEvent.setup();
    const service = clinic({ allowDelete: false });
    renderPanel(service);
    const dialog = await openMerge(user);
    await user.click(within(dialog).getByRole('button', { name: 'Merge' }));
    expect((await within(dialog).findByRole('alert')).textContent).toMatch(/^The merge was requested\. It waits in Pending merges/);
    expect(service.sent('CompletePatientMerge')).toEqual([]);
  });
});
