import { screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it } from 'vitest';
import { FakeClinic, renderWithClinic } from '../../picker/testing/renderWithClinic';
import type { DirectorySearch } from '../directoryTypes';
import { GroupsPanel } from './GroupsPanel';

describe('groups panel', () => {
  it('counts the branch’s patients per group, links each group and leaves "Not set" unlinked', async () => {
    const user = userEvent.setup();
    const service = new FakeClinic({
      patientGroups: () => [
        { key: 'tag-vip', label: 'VIP', count: 1200 },
        { key: null, label: '', count: 4 },
      ],
    });
    const changes: Partial<DirectorySearch>[] = [];
    const { router } = renderWithClinic(service, <GroupsPanel search={{ list: 'groups', branch: 'branch-b', groupBy: 'TAG' }} branchId="branch-b" onChange={(change) => changes.push(change)} />);
    const table = await screen.findByRole('table');
    await within(table).findByRole('link', { name: 'VIP' });
    const rows = within(table).getAllByRole('row').slice(1).map((row) => row.textContent);
    expect(rows).toEqual(['VIP1,200', 'Not set4']);
    expect(within(table).getAllByRole('link')).toHaveLength(1);
    expect(service.sent('PatientGroups').map((request) => request.variables)).toEqual([{ by: 'TAG', filter: { branchId: 'branch-b' } }]);
    await user.click(screen.getByRole('radio', { name: 'Practitioner' }));
    expect(changes).toEqual([{ groupBy: undefined }]);
    await user.click(within(table).getByRole('link', { name: 'VIP' }));
    expect(router.state.location.pathname).toBe('/patients');
    expect(router.state.location.search).toEqual({ branch: 'branch-b', tags: ['tag-vip'] });
  });
});
