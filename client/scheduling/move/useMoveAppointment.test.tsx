import { useQuery } from '@apollo/client/react';
import { screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it } from 'vitest';
import { ClinicService } from '../../foundation/testing/fakeClinic/fakeClinic';
import { renderInClinic } from '../../foundation/testing/fakeClinic/renderInClinic';
import { fakeMe } from '../../foundation/testing/fakeMe';
import { AppointmentsDocument } from '../../src/gql/graphql';
import { visitsOf } from '../calendar/calendarModel';
import { appointmentDialog } from '../dialogStore/appointmentDialogStore';
import { useMoveAppointment } from './useMoveAppointment';

const staff = { id: 'doctor-1', name: 'Dr Huda', color: null };
const stored = {
  id: 'visit-1', branchId: 'branch-a', status: 'PLANNED', startsAt: '2026-12-13T06:00:00.000Z', endsAt: '2026-12-13T06:30:00.000Z',
  isUrgent: false, isOnline: false, notifySms: false, title: 'Check-up', alertNote: null, doctorId: 'doctor-1', roomId: 'r1', patientId: null,
  checkedInAt: null, startedAt: null, allowedNextStatuses: ['CONFIRMED'], patient: null, doctor: staff, room: { id: 'r1', name: 'Room 1' }, type: null,
};
const calendar = {
  rooms: [{ id: 'r1', name: 'Room 1', order: 1, color: null, isDisabled: false }, { id: 'r2', name: 'Room 2', order: 2, color: null, isDisabled: false }],
  doctors: [{ user: staff, workingHours: null, defaultAppointmentMinutes: null, timeOff: [] }],
};
const toRoom2 = { startsAt: '2026-12-13T07:00:00.000Z', endsAt: '2026-12-13T07:30:00.000Z', roomId: 'r2' };

function Grid() {
  const { data } = useQuery(AppointmentsDocument, { variables: { filter: { branchId: 'branch-a', from: '2026-12-12T21:00:00.000Z', to: '2026-12-13T21:00:00.000Z' } } });
  const move = useMoveAppointment(calendar);
  const visit = data ? visitsOf(data.appointments.items)[0] : undefined;
  if (!visit) return null;
  return (
    <>
      <p>{`${visit.room?.name} at ${visit.startsAt}`}</p>
      <button type="button" onClick={() => void move(visit, toRoom2)}>
        Drop
      </button>
    </>
  );
}

function clinic() {
  const service = new ClinicService({
    appointments: () => ({ items: [stored], total: 1, page: 1, pageSize: 500 }),
    moveAppointment: ({ input }: { input: typeof toRoom2 }) => ({ ...stored, ...input, room: { id: 'r2', name: 'Room 2' } }),
  });
  renderInClinic(service, <Grid />, { me: fakeMe({ permissions: ['VIEW_APPOINTMENTS', 'EDIT_APPOINTMENTS'] }) });
  return service;
}

let releaseHost: (() => void) | null = null;
afterEach(() => {
  releaseHost?.();
  releaseHost = null;
  appointmentDialog.close();
});

describe('moving a block', () => {
  it('shows the new place at once and asks the service without overriding conflicts', async () => {
    const service = clinic();
    const drop = await screen.findByRole('button', { name: 'Drop' });
    const release = service.hold('MoveAppointment');
    await userEvent.click(drop);
    expect(await screen.findByText('Room 2 at 2026-12-13T07:00:00.000Z')).toBeTruthy();
    release();
    await waitFor(() => expect(service.requestsOf('MoveAppointment')).toHaveLength(1));
    expect(service.requestsOf('MoveAppointment')[0]!.variables).toMatchObject({ id: 'visit-1', input: toRoom2, overrideConflicts: false });
  });

  const roomTaken = { code: 'CONFLICT', conflicts: [{ kind: 'ROOM_OVERLAP', appointmentId: 'other', from: toRoom2.startsAt, to: toRoom2.endsAt }] };
  it.each([
    ['a fault', { code: 'INTERNAL' }, true, false, null],
    ['a conflict', roomTaken, true, true, null],
    ['a conflict and no dialog to show it', roomTaken, false, false, 'The room is booked at this time'],
  ])('goes back where it was when the service refuses with %s', async (_, refusal, hosted, opensDialog, toastText) => {
    if (hosted) releaseHost = appointmentDialog.host();
    const service = clinic();
    const drop = await screen.findByRole('button', { name: 'Drop' });
    service.refuseNext('MoveAppointment', refusal);
    const release = service.hold('MoveAppointment');
    await userEvent.click(drop);
    expect(await screen.findByText('Room 2 at 2026-12-13T07:00:00.000Z')).toBeTruthy();
    release();
    expect(await screen.findByText('Room 1 at 2026-12-13T06:00:00.000Z')).toBeTruthy();
    expect(appointmentDialog.state.isOpen).toBe(opensDialog);
    if (opensDialog) expect(appointmentDialog.state.init).toEqual({ appointmentId: 'visit-1', ...toRoom2 });
    if (toastText) expect(await screen.findByText(toastText)).toBeTruthy();
  });
});
