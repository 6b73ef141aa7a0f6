import { screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it } from 'vitest';
import { fakeMe } from '../../../foundation/testing/fakeMe';
import { FakeClinic, patient, renderWithClinic } from '../../picker/testing/renderWithClinic';
import { PendingMergesPanel } from './PendingMergesPanel';

const MERGER = ['VIEW_PATIENTS_DETAILS', 'EDIT_PATIENTS_DETAILS', 'DELETE_PATIENTS_DETAILS'];

function clinic(allowDelete: boolean) {
  const merges = [
    { id: 'm-1', status: 'PENDING', createdAt: '2026-12-14T09:00:00Z', source: patient('p-2', { displayName: 'Ali H.' }), target: patient('p-1', { displayName: 'Ali Hassan' }) },
  ];
  return new FakeClinic({
    patientMerges: ({ status }: { status: string }) => ({ items: status === 'PENDING' ? merges : [], total: 1, page: 1, pageSize: 25 }),
    companySettings: () => ({ allowDelete, requiredPatientFields: [], allowTemporaryPatients: true, chartNotation: 'FDI', chartChildTeeth: false }),
    completePatientMerge: ({ id }: { id: string }) => ({ ...merges[0], id, status: 'COMPLETED' }),
    cancelPatientMerge: ({ id }: { id: string }) => ({ ...merges[0], id, status: 'CANCELED' }),
  });
}

function renderPanel(service: FakeClinic) {
  renderWithClinic(service, <PendingMergesPanel search={{ list: 'merges' }} branchId={null} onChange={() => undefined} />, { me: fakeMe({ permissions: MERGER }) });
}

const plain = (text: string | null) => (text ?? '').replace(/[\u2068\u2069]/g, '');

describe('pending merges panel', () => {
  it('finishes a merge after a confirmation and reports a refusal in the dialog', async () => {
    const user = userEvent.setup();
    const service = clinic(true);
    service.failing.set('CompletePatientMerge', 'VALIDATION');
    renderPanel(service);
    const row = await screen.findByRole('region', { name: /Ali H\..*into.*Ali Hassan/ });
    expect(plain(within(row).getByText(/Requested/).textContent)).toBe('Requested Dec 14, 2026');
    await user.click(within(row).getByRole('button', { name: 'Finish merge' }));
    const dialog = screen.getByRole('alertdialog', { name: 'Finish this merge?' });
    expect(service.sent('CompletePatientMerge')).toEqual([]);
    await user.click(within(dialog).getByRole('button', { name: 'Finish merge' }));
    expect((await within(dialog).findByRole('alert')).textContent).toBe('Some details are not valid. Check them and try again.');
    service.failing.delete('CompletePatientMerge');
    await user.click(within(dialog).getByRole('button', { name: 'Finish merge' }));
    await waitFor(() => expect(screen.queryByRole('alertdialog')).toBeNull());
    expect(service.sent('CompletePatientMerge').map((request) => request.variables)).toEqual([{ id: 'm-1' }, { id: 'm-1' }]);
  });

  it('only cancels where the clinic does not allow deleting', async () => {
    const user = userEvent.setup();
    const service = clinic(false);
    renderPanel(service);
    const row = await screen.findByRole('region', { name: /into/ });
    await waitFor(() => expect(service.sent('PatientToolsSettings')).toHaveLength(1));
    expect(within(row).queryByRole('button', { name: 'Finish merge' })).toBeNull();
    await user.click(within(row).getByRole('button', { name: 'Cancel merge' }));
    await screen.findByText('Merge canceled.');
    expect(service.sent('CancelPatientMerge').map((request) => request.variables)).toEqual([{ id: 'm-1' }]);
    expect(service.sent('PatientMerges')[0]?.variables).toEqual({ status: 'PENDING', page: { page: 1, pageSize: 25 } });
  });
});
