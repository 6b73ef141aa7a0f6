import { screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it } from 'vitest';
import { appointmentDialog } from '../../../scheduling/public';
import { fakeMe } from '../../../foundation/testing/fakeMe';
import { FakeClinic, patient, renderWithClinic } from '../../picker/testing/renderWithClinic';
import type { HeaderPermissions } from '../useHeaderFacts';
import { HeaderActions } from './HeaderActions';

const NONE: HeaderPermissions = { edit: false, assignFileNumber: false, delete: false, approve: false, reject: false, seeRecall: false };
const idle = () => Promise.resolve();

function renderActions(may: HeaderPermissions) {
  const refetched: string[] = [];
  const service = new FakeClinic({
    setPatientDueDate: ({ patientId, dueDate, dueNote }: { patientId: string; dueDate: string | null; dueNote: string | null }) =>
      patient(patientId, { dueDate, dueNote }),
  });
  renderWithClinic(
    service,
    <>
      <span>ready</span>
      <HeaderActions
        patientId="p-1"
        name="Sara Lee"
        fileNumber={12}
        isDisabled={false}
        recall={{ dueDate: '2027-03-01', dueNote: 'Cleaning' }}
        may={may}
        busy={false}
        onAssignFileNumber={idle}
        onSetDisabled={idle}
        onMoveToRecycleBin={idle}
        onRecallSaved={() => refetched.push('record')}
      />
    </>,
    { me: fakeMe({ permissions: ['EDIT_PATIENTS_DETAILS'] }) },
  );
  return { service, refetched };
}

describe('set recall date from the record', () => {
  it('opens on the patient’s date and refetches the record after clearing it', async () => {
    const user = userEvent.setup();
    const { service, refetched } = renderActions({ ...NONE, edit: true });
    await user.click(await screen.findByRole('button', { name: 'Set recall date' }));
    const dialog = await screen.findByRole('dialog', { name: 'Set recall date' });
    expect(within(dialog).getByRole('textbox', { name: 'Note' })).toHaveProperty('value', 'Cleaning');
    await user.click(within(dialog).getByRole('button', { name: 'Clear recall date' }));
    await waitFor(() => expect(refetched).toEqual(['record']));
    expect(service.sent('SetPatientDueDate').map((request) => request.variables)).toEqual([{ patientId: 'p-1', dueDate: null, dueNote: null }]);
    expect(screen.queryByRole('dialog')).toBeNull();
  });

  it('is not offered without editing permission', async () => {
    renderActions({ ...NONE, seeRecall: true });
    await screen.findByText('ready');
    expect(screen.queryByRole('button', { name: 'Set recall date' })).toBeNull();
  });
});

describe('booking from the record’s header', () => {
  let releaseHost = () => undefined as void;
  afterEach(() => {
    releaseHost();
    appointmentDialog.close();
  });

  it.each([
    { case: 'a booker, for an active patient', permissions: ['ADD_NEW_APPOINTMENT'] as const, isDisabled: false, offered: true },
    { case: 'a user who may not book', permissions: ['VIEW_APPOINTMENTS'] as const, isDisabled: false, offered: false },
    { case: 'a booker, for a disabled patient', permissions: ['ADD_APPOINTMENTS'] as const, isDisabled: true, offered: false },
  ])('“Book appointment” for $case', async ({ permissions, isDisabled, offered }) => {
    releaseHost = appointmentDialog.host();
    renderWithClinic(
      new FakeClinic({}),
      <>
        <span>ready</span>
        <HeaderActions
          patientId="p-1"
          name="Sara Lee"
          fileNumber={12}
          isDisabled={isDisabled}
          recall={{ dueDate: null, dueNote: null }}
          may={NONE}
          busy={false}
          onAssignFileNumber={idle}
          onSetDisabled={idle}
          onMoveToRecycleBin={idle}
          onRecallSaved={() => undefined}
        />
      </>,
      { me: fakeMe({ permissions: [...permissions] }) },
    );
    await screen.findByText('ready');
    const button = screen.queryByRole('button', { name: 'Book appointment' });
    expect(button !== null).toBe(offered);
    if (button) {
      await userEvent.click(button);
      expect(appointmentDialog.state.init).toEqual({ patientId: 'p-1' });
    }
  });
});
