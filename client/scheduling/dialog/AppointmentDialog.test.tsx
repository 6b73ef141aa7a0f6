import { fireEvent, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it } from 'vitest';
import { addModuleTexts } from '../../foundation/i18n/catalogues';
import type { PermissionName } from '../../src/gql/contract';
import { ClinicService } from '../../foundation/testing/fakeClinic/fakeClinic';
import { renderInClinic } from '../../foundation/testing/fakeClinic/renderInClinic';
import { fakeMe } from '../../foundation/testing/fakeMe';
import { branchCalendar, calendarDoctor, room } from '../calendar/testing/calendarClinic';
import { appointmentDialog, type AppointmentDialogInit } from '../dialogStore/appointmentDialogStore';
import schedulingTexts from '../texts';
import { AppointmentDialogHost } from './AppointmentDialogHost';

addModuleTexts(schedulingTexts);

// 09:00 to 09:30 in Baghdad on a Monday.
const SLOT = { startsAt: '2026-12-21T06:00:00.000Z', endsAt: '2026-12-21T06:30:00.000Z', doctorId: 'doctor-1', roomId: 'room-1' };
const ROOM_CLASH = { kind: 'ROOM_OVERLAP', appointmentId: 'other-visit', from: '2026-12-21T06:00:00.000Z', to: '2026-12-21T07:00:00.000Z' };
const EDITOR: PermissionName[] = ['VIEW_APPOINTMENTS', 'ADD_APPOINTMENTS', 'EDIT_APPOINTMENTS'];
const BOOKER: PermissionName[] = ['VIEW_APPOINTMENTS', 'ADD_NEW_APPOINTMENT'];

function visit(fields: Record<string, unknown> = {}) {
  return {
    __typename: 'Appointment',
    id: 'visit-1',
    branchId: 'branch-a',
    status: 'PLANNED',
    isUrgent: false,
    isOnline: false,
    notifySms: true,
    notifyWhatsapp: false,
    title: null,
    details: null,
    alertNote: null,
    assistants: [],
    patientId: null,
    typeId: null,
    customValues: {},
    allowedNextStatuses: ['CONFIRMED', 'CANCELED'],
    createdAt: '2026-12-01T08:00:00.000Z',
    updatedAt: '2026-12-01T08:00:00.000Z',
    ...SLOT,
    ...fields,
  };
}

function openDialog(init: AppointmentDialogInit, permissions: PermissionName[], resolvers: Record<string, unknown> = {}) {
  const service = new ClinicService({
    branchCalendar: () =>
      branchCalendar({ rooms: [room('room-1', 'Room 1', 1), room('room-2', 'Room 2', 2)], doctors: [calendarDoctor('doctor-1', 'Dr Huda', 30)] }),
    companyLists: () => [],
    customFields: () => [],
    companySettings: () => ({ initialAppointmentStatus: 'PLANNED', allowDelete: true, smsOnAppointment: false, askBeforeSms: false }),
    hasSmsCredits: () => true,
    appointmentConflicts: () => [],
    appointment: () => visit(),
    createAppointment: ({ input }: { input: Record<string, unknown> }) => [visit({ ...input, id: 'visit-new', assistants: [] })],
    updateAppointment: ({ input }: { input: Record<string, unknown> }) => visit(input),
    ...resolvers,
  });
  // The check of the time while typing stays unanswered: conflicts come from the refused save alone.
  const releaseCheck = service.hold('AppointmentConflicts');
  renderInClinic(service, <AppointmentDialogHost />, { me: fakeMe({ permissions }) });
  appointmentDialog.open(init);
  const sent = (name: string) => service.requestsOf(name).map((request) => request.variables);
  return { service, sent, releaseCheck };
}

/** The question's words, without the marks that keep a name's direction apart. */
const questionText = () => screen.getByRole('alertdialog').querySelector('p')?.textContent?.replace(/[\u2066-\u2069]/g, '');
const dialogGone = () => waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());

afterEach(() => appointmentDialog.close());

describe('booking over a conflict', () => {
  it.each([
    { who: 'an editor books anyway', permissions: EDITOR, anyway: true },
    { who: 'a booking-only user is held back', permissions: BOOKER, anyway: false },
  ])('$who', async ({ permissions, anyway }) => {
    const { service, sent } = openDialog(SLOT, permissions);
    service.refuseNext('CreateAppointment', { code: 'CONFLICT', reason: 'APPOINTMENT_CONFLICTS', conflicts: [ROOM_CLASH, { ...ROOM_CLASH, kind: 'SOMETHING_NEW' }] });
    await userEvent.click(await screen.findByRole('button', { name: 'Book' }));
    expect(await screen.findByRole('heading', { name: '1 conflict' })).toBeTruthy();
    expect(screen.getByText('The room is booked at this time')).toBeTruthy();
    expect((screen.getByLabelText('Start time') as HTMLInputElement).value).toBe('09:00');
    const booked = expect.objectContaining({ doctorId: 'doctor-1', roomId: 'room-1', startsAt: SLOT.startsAt, endsAt: SLOT.endsAt, status: 'PLANNED' });
    if (anyway) {
      await userEvent.click(screen.getByRole('button', { name: 'Book anyway' }));
      await dialogGone();
      expect(sent('CreateAppointment')).toEqual([
        expect.objectContaining({ input: booked, overrideConflicts: false }),
        expect.objectContaining({ input: booked, overrideConflicts: true }),
      ]);
      expect(await screen.findByText('Appointment booked')).toBeTruthy();
    } else {
      expect(screen.getByRole('alert').textContent).toBe('Change the time, doctor or room. Only staff who can edit appointments can book over a conflict.');
      expect((screen.getByRole('button', { name: 'Book' }) as HTMLButtonElement).disabled).toBe(true);
      expect(sent('CreateAppointment')).toHaveLength(1);
    }
  });
});

describe('editing a visit', () => {
  it('sends only the changed room, and closes without a request when nothing changed', async () => {
    const { sent } = openDialog({ appointmentId: 'visit-1' }, EDITOR, { appointment: () => visit({ title: 'Check-up', roomId: 'room-1' }) });
    await userEvent.selectOptions(await screen.findByLabelText('Room'), 'room-2');
    await userEvent.click(screen.getByRole('button', { name: 'Save' }));
    await dialogGone();
    expect(sent('UpdateAppointment')).toEqual([{ id: 'visit-1', input: { roomId: 'room-2' }, overrideConflicts: false, idempotencyKey: expect.any(String) }]);

    appointmentDialog.open({ appointmentId: 'visit-1' });
    await userEvent.click(await screen.findByRole('button', { name: 'Save' }));
    await dialogGone();
    expect(sent('UpdateAppointment')).toHaveLength(1);
  });

  it.each([
    { why: 'a finished visit', status: 'COMPLETED', permissions: EDITOR },
    { why: 'a user who may not edit', status: 'PLANNED', permissions: BOOKER },
  ])('opens read-only for $why', async ({ status, permissions }) => {
    openDialog({ appointmentId: 'visit-1' }, permissions, { appointment: () => visit({ status }) });
    expect(await screen.findByRole('heading', { name: 'Appointment' })).toBeTruthy();
    expect(screen.getByLabelText('Room').matches(':disabled')).toBe(true);
    expect(screen.queryByRole('button', { name: 'Save' })).toBeNull();
  });
});

describe('booking a series', () => {
  it('refuses more than 52 before sending, previews the series and sends its rule', async () => {
    const { sent } = openDialog(SLOT, EDITOR);
    await userEvent.click(await screen.findByText('More options'));
    await userEvent.selectOptions(screen.getByLabelText('Repeat'), 'EVERY_N_DAYS');
    fireEvent.change(screen.getByLabelText('How many appointments in all'), { target: { value: '53' } });
    await userEvent.click(screen.getByRole('button', { name: 'Book' }));
    expect(await screen.findByText('A series can have at most 52 appointments.')).toBeTruthy();
    expect(sent('CreateAppointment')).toEqual([]);

    fireEvent.change(screen.getByLabelText('How many appointments in all'), { target: { value: '3' } });
    expect(screen.getByText(/^3 appointments, the last on/).textContent).toContain('2027');
    await userEvent.click(screen.getByRole('button', { name: 'Book' }));
    await dialogGone();
    expect(sent('CreateAppointment')).toEqual([
      expect.objectContaining({ input: expect.objectContaining({ startsAt: SLOT.startsAt, repeat: { kind: 'EVERY_N_DAYS', everyDays: 7, count: 3 } }) }),
    ]);
  });
});

describe('the visit’s history', () => {
  it('shows who changed what, 20 at a time, with older changes on request', async () => {
    const entry = (index: number) => ({
      __typename: 'UserAction',
      id: `action-${index}`,
      action: index === 21 ? 'CREATE' : 'UPDATE',
      changes: index === 21 ? {} : { roomId: { from: 'room-1', to: 'room-2' } },
      createdAt: '2026-12-01T08:00:00.000Z',
      actorName: 'Omar Saleh',
    });
    const { sent } = openDialog({ appointmentId: 'visit-1' }, [...EDITOR, 'VIEW_APPOINTMENTS_LOGS'], {
      userActions: ({ page }: { page: { page: number; pageSize: number } }) => {
        const all = Array.from({ length: 21 }, (_, index) => entry(index + 1));
        const from = (page.page - 1) * page.pageSize;
        return { __typename: 'UserActionPage', items: all.slice(from, from + page.pageSize), total: all.length, page: page.page, pageSize: page.pageSize };
      },
    });
    const lines = () => screen.queryAllByRole('listitem').map((item) => item.textContent?.replace(/[\u2066-\u2069]/g, '') ?? '');
    await waitFor(() => expect(lines()).toHaveLength(20));
    expect(lines()[0]).toMatch(/^Changed by Omar Saleh .* Room$/);
    await userEvent.click(screen.getByRole('button', { name: 'Show older changes' }));
    await waitFor(() => expect(lines()).toHaveLength(21));
    expect(lines()[20]).toMatch(/^Booked by Omar Saleh/);
    expect(screen.queryByRole('button', { name: 'Show older changes' })).toBeNull();
    expect(sent('AppointmentHistory').map((request) => request.page)).toEqual([{ page: 1, pageSize: 20 }, { page: 2, pageSize: 20 }]);
  });
});

describe('a refused booking', () => {
  it('puts the times’ checks and the service’s refused fields on their fields and keeps what was typed', async () => {
    const { service, sent } = openDialog(SLOT, EDITOR);
    await userEvent.click(await screen.findByText('More options'));
    await userEvent.type(screen.getByLabelText('Title'), 'Whitening');
    fireEvent.change(screen.getByLabelText('End time'), { target: { value: '08:30' } });
    await userEvent.click(screen.getByRole('button', { name: 'Book' }));
    expect(await screen.findByText('The end must be after the start.')).toBeTruthy();
    expect(sent('CreateAppointment')).toEqual([]);

    fireEvent.change(screen.getByLabelText('End time'), { target: { value: '10:00' } });
    service.refuseNext('CreateAppointment', { code: 'VALIDATION', fields: ['startsAt', 'title'] });
    await userEvent.click(screen.getByRole('button', { name: 'Book' }));
    await waitFor(() => expect(screen.getAllByText('Some details are not valid. Check them and try again.')).toHaveLength(2));
    expect(screen.getByLabelText('Start time').getAttribute('aria-invalid')).toBe('true');
    expect(screen.getByLabelText('Title').getAttribute('aria-invalid')).toBe('true');
    expect((screen.getByLabelText('Title') as HTMLInputElement).value).toBe('Whitening');
    expect(sent('CreateAppointment')).toEqual([
      expect.objectContaining({ input: expect.objectContaining({ title: 'Whitening', startsAt: SLOT.startsAt, endsAt: '2026-12-21T07:00:00.000Z' }) }),
    ]);
  });

  it('asks for a required custom field, and marks the one the service refuses', async () => {
    const field = (id: string, name: string, isRequired: boolean) => ({ __typename: 'CustomField', id, name, type: 'NUMBER', options: [], isRequired, order: 1 });
    const { service, sent } = openDialog(SLOT, EDITOR, { customFields: () => [field('cf-teeth', 'Teeth to treat', true), field('cf-fee', 'Fee quoted', false)] });
    await userEvent.click(await screen.findByRole('button', { name: 'Book' }));
    expect(await screen.findByText('Fill in this field.')).toBeTruthy();
    expect(sent('CreateAppointment')).toEqual([]);

    await userEvent.type(screen.getByLabelText(/^Teeth to treat/), '3');
    await userEvent.type(screen.getByLabelText('Fee quoted'), '25');
    service.refuseNext('CreateAppointment', { code: 'VALIDATION', customFieldId: 'cf-fee' });
    await userEvent.click(screen.getByRole('button', { name: 'Book' }));
    await waitFor(() => expect(screen.getByLabelText('Fee quoted').getAttribute('aria-invalid')).toBe('true'));
    expect(screen.getByLabelText(/^Teeth to treat/).getAttribute('aria-invalid')).toBeNull();
    expect(sent('CreateAppointment')).toEqual([expect.objectContaining({ input: expect.objectContaining({ customValues: { 'cf-teeth': 3, 'cf-fee': 25 } }) })]);
  });
});

describe('the SMS question', () => {
  const asking = { companySettings: () => ({ initialAppointmentStatus: 'PLANNED', allowDelete: true, smsOnAppointment: true, askBeforeSms: true }) };
  // Far enough ahead to stay a future visit.
  const later = { startsAt: '2036-12-21T06:00:00.000Z', endsAt: '2036-12-21T06:30:00.000Z', doctorId: 'doctor-1' };

  it('“Don’t send” books the visit with its SMS switched off; going back books nothing', async () => {
    const { sent } = openDialog({ ...later, patientId: 'patient-1' }, EDITOR, asking);
    await userEvent.click(await screen.findByRole('button', { name: 'Book' }));
    expect(await screen.findByRole('alertdialog', { name: 'Send an SMS to the patient?' })).toBeTruthy();
    expect(questionText()).toMatch(/^The patient gets the appointment time by SMS\. If you don’t send it/);
    await userEvent.keyboard('{Escape}');
    await waitFor(() => expect(screen.queryByRole('alertdialog')).toBeNull());
    expect(sent('CreateAppointment')).toEqual([]);

    await userEvent.click(screen.getByRole('button', { name: 'Book' }));
    await userEvent.click(await screen.findByRole('button', { name: 'Don’t send' }));
    await dialogGone();
    expect(sent('CreateAppointment')).toEqual([expect.objectContaining({ input: expect.objectContaining({ patientId: 'patient-1', notifySms: false }) })]);
  });

  it('deleting asks as a cancellation does, and “Don’t send” switches the SMS off before the visit goes', async () => {
    const { service } = openDialog({ appointmentId: 'visit-1' }, [...EDITOR, 'DELETE_APPOINTMENTS'], {
      ...asking,
      appointment: () => visit({ ...later, patientId: 'patient-1' }),
      deleteAppointment: () => true,
    });
    await userEvent.click(await screen.findByRole('button', { name: 'Delete' }));
    await userEvent.click(await screen.findByRole('button', { name: 'Delete appointment' }));
    await screen.findByRole('alertdialog', { name: 'Send an SMS to the patient?' });
    expect(questionText()).toMatch(/^The patient is told by SMS that the appointment is canceled\./);
    await userEvent.click(screen.getByRole('button', { name: 'Don’t send' }));
    await dialogGone();
    const writes = service.requests.filter((request) => ['SwitchAppointmentSmsOff', 'DeleteAppointment'].includes(request.operationName));
    expect(writes.map((request) => [request.operationName, request.variables['id']])).toEqual([
      ['SwitchAppointmentSmsOff', 'visit-1'],
      ['DeleteAppointment', 'visit-1'],
    ]);
  });

  it('asks before a visit moves, and remembers “Send SMS” across a failed save', async () => {
    const { service, sent } = openDialog({ appointmentId: 'visit-1' }, EDITOR, {
      ...asking,
      appointment: () => visit({ ...later, patientId: 'patient-1', patient: { __typename: 'AppointmentPatient', id: 'patient-1', displayName: 'Layla Hassan' } }),
    });
    fireEvent.change(await screen.findByLabelText('Start time'), { target: { value: '10:00' } });
    service.failures.set('UpdateAppointment', 'INTERNAL');
    await userEvent.click(screen.getByRole('button', { name: 'Save' }));
    await screen.findByRole('alertdialog');
    expect(questionText()).toMatch(/^Layla Hassan gets the new time by SMS\./);
    await userEvent.click(screen.getByRole('button', { name: 'Send SMS' }));
    await waitFor(() => expect(sent('UpdateAppointment')).toHaveLength(1));
    service.failures.delete('UpdateAppointment');
    await userEvent.click(await screen.findByRole('button', { name: 'Save' }));
    await dialogGone();
    expect(sent('UpdateAppointment').map((each) => each.input)).toEqual([
      { startsAt: '2036-12-21T07:00:00.000Z', endsAt: '2036-12-21T07:30:00.000Z' },
      { startsAt: '2036-12-21T07:00:00.000Z', endsAt: '2036-12-21T07:30:00.000Z' },
    ]);
  });
});
