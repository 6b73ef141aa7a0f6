import { screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it } from 'vitest';
import { fakeMe } from '../../../foundation/testing/fakeMe';
import { FakeClinic, patient, renderWithClinic } from '../../picker/testing/renderWithClinic';
import { useRecordActions } from '../useRecordActions';
import { EditTagsControl } from './EditTagsControl';

const TAGS = [
  { id: 'tag-vip', name: 'VIP', color: '#aa0000' },
  { id: 'tag-ortho', name: 'Orthodontics', color: '#00aa00' },
  { id: 'tag-kid', name: 'Child', color: '#0000aa' },
];

function Tags({ current }: { readonly current: readonly string[] }) {
  const actions = useRecordActions('p-1');
  return (
    <>
      <EditTagsControl current={current} busy={actions.busy} onSave={actions.setTags} />
      {actions.failure && <p role="status">{actions.failure}</p>}
    </>
  );
}

function renderTags(current: readonly string[]) {
  const service = new FakeClinic({
    patientTags: () => TAGS,
    setPatientTags: ({ patientId, tagIds }: { patientId: string; tagIds: string[] }) =>
      patient(patientId, { tags: TAGS.filter((tag) => tagIds.includes(tag.id)) }),
  });
  renderWithClinic(service, <Tags current={current} />, { me: fakeMe({ permissions: ['EDIT_PATIENTS_DETAILS'] }) });
  return service;
}

const ticked = (dialog: HTMLElement) =>
  within(dialog)
    .getAllByRole('checkbox')
    .filter((box) => (box as HTMLInputElement).checked)
    .map((box) => box.closest('label')?.textContent);

describe('edit tags', () => {
  it('starts from the patient’s tags and saves the ticked ones as the whole list', async () => {
    const user = userEvent.setup();
    const service = renderTags(['tag-vip', 'tag-kid']);
    await user.click(await screen.findByRole('button', { name: 'Edit tags' }));
    const dialog = await screen.findByRole('dialog', { name: 'Edit tags' });
    await within(dialog).findByRole('checkbox', { name: 'VIP' });
    expect(ticked(dialog)).toEqual(['VIP', 'Child']);
    await user.click(within(dialog).getByRole('checkbox', { name: 'VIP' }));
    await user.click(within(dialog).getByRole('checkbox', { name: 'Orthodontics' }));
    await user.click(within(dialog).getByRole('button', { name: 'Save' }));
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());
    expect(service.sent('SetPatientTags').map((request) => request.variables)).toEqual([{ patientId: 'p-1', tagIds: ['tag-kid', 'tag-ortho'] }]);
    expect(await screen.findByText('Tags saved.')).toBeTruthy();
  });

  it('keeps the dialog open on a refusal and forgets unsaved ticks once closed', async () => {
    const user = userEvent.setup();
    const service = renderTags(['tag-vip']);
    service.failing.set('SetPatientTags', 'FORBIDDEN');
    await user.click(await screen.findByRole('button', { name: 'Edit tags' }));
    let dialog = await screen.findByRole('dialog', { name: 'Edit tags' });
    await user.click(await within(dialog).findByRole('checkbox', { name: 'Child' }));
    await user.click(within(dialog).getByRole('button', { name: 'Save' }));
    expect((await screen.findByRole('status')).textContent).toBe('You don’t have permission to do this. Ask your clinic administrator if you need it.');
    expect(screen.getByRole('dialog', { name: 'Edit tags' })).toBeTruthy();
    await user.click(within(dialog).getByRole('button', { name: 'Cancel' }));
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());
    await user.click(screen.getByRole('button', { name: 'Edit tags' }));
    dialog = await screen.findByRole('dialog', { name: 'Edit tags' });
    expect(ticked(dialog)).toEqual(['VIP']);
  });
});
