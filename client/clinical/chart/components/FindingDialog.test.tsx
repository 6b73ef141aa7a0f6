import { screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it } from 'vitest';
import type { ToothFindingFieldsFragment } from '../../../src/gql/graphql';
import { FakeChartService, renderRecordDialog } from '../notes/testing/renderRecordDialog';
import { FindingDialog } from './FindingDialog';

const CARIES = { id: 'cond-1', groupId: 'group-1', name: 'Caries', nameAr: 'تسوس', code: 'K02', color: '#b42318', toothEffect: 'NONE' };

const FINDING = {
  __typename: 'ToothFinding',
  id: 'finding-1', patientId: 'p-1', tooth: 16, parts: ['O'], batchId: 'batch-1', notes: 'Shallow', recordedAt: '2026-01-05T08:00:00Z',
  resolvedAt: null, resolvedByOperationId: null, conditionId: CARIES.id, doctorId: null, appointmentId: null,
  condition: CARIES, doctor: null, appointment: null,
} as unknown as ToothFindingFieldsFragment;

function service() {
  return new FakeChartService({
    conditionGroups: () => [{ id: 'group-1', name: 'Diagnosis', nameAr: 'تشخيص', conditions: [CARIES] }],
    globalConditions: () => [],
    branchCalendar: ({ branchId }: { branchId: string }) => ({ branchId, doctors: [] }),
    updateFinding: ({ id, input }: { id: string; input: Record<string, unknown> }) => ({ ...FINDING, id, ...input }),
  });
}

describe('finding dialog', () => {
  it('puts a refusal on the field it names or under the form, and closes once the change is saved', async () => {
    const user = userEvent.setup();
    const fake = service();
    const closed: number[] = [];
    renderRecordDialog(
      fake,
      <FindingDialog patientId="p-1" appointmentId={null} notation="FDI" target={{ kind: 'edit', finding: FINDING }} onClose={() => closed.push(1)} />,
    );
    const dialog = await screen.findByRole('dialog', { name: 'Edit finding' });
    const notes = within(dialog).getByRole('textbox', { name: 'Notes' });
    await user.clear(notes);
    await user.type(notes, 'Deep');

    fake.refuseNext('UpdateFinding', { code: 'VALIDATION', field: 'notes' });
    await user.click(within(dialog).getByRole('button', { name: 'Save' }));
    await within(dialog).findByText('Check this field.');
    expect(notes.getAttribute('aria-invalid')).toBe('true');
    expect(within(dialog).queryByRole('alert')).toBeNull();

    fake.refuseNext('UpdateFinding', { code: 'FORBIDDEN' });
    await user.click(within(dialog).getByRole('button', { name: 'Save' }));
    expect((await within(dialog).findByRole('alert')).textContent).toMatch(/permission/);
    expect(within(dialog).queryByText('Check this field.')).toBeNull();
    expect(closed).toEqual([]);

    await user.click(within(dialog).getByRole('button', { name: 'Save' }));
    await waitFor(() => expect(closed).toEqual([1]));
    expect(fake.sent('UpdateFinding').map((sent) => sent['input'])).toEqual([{ notes: 'Deep' }, { notes: 'Deep' }, { notes: 'Deep' }]);
  });
});
