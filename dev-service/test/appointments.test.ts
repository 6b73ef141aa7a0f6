import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { codeOf, startHarness, type Harness } from './harness.js';
import { LiveClient } from './liveClient.js';
import { demoUsers, signedIn } from './signedIn.js';

const FIELDS = 'id branchId status startsAt endsAt doctorId roomId patientId notifySms seriesId rebookedFromId allowedNextStatuses';
const CONFLICTS = `query AppointmentConflicts($input: AppointmentInput!, $appointmentId: ID) {
  appointmentConflicts(input: $input, appointmentId: $appointmentId) { kind appointmentId from to }
}`;
const CREATE = `mutation CreateAppointment($input: AppointmentInput!, $overrideConflicts: Boolean) {
  createAppointment(input: $input, overrideConflicts: $overrideConflicts) { ${FIELDS} }
}`;
const UPDATE = `mutation UpdateAppointment($id: ID!, $input: UpdateAppointmentInput!, $overrideConflicts: Boolean) {
  updateAppointment(id: $id, input: $input, overrideConflicts: $overrideConflicts) { ${FIELDS} }
}`;
const MOVE = `mutation MoveAppointment($id: ID!, $input: MoveAppointmentInput!, $overrideConflicts: Boolean) {
  moveAppointment(id: $id, input: $input, overrideConflicts: $overrideConflicts) { ${FIELDS} }
}`;
const SET_STATUS = `mutation SetAppointmentStatus($id: ID!, $status: AppointmentStatus!) {
  setAppointmentStatus(id: $id, status: $status) { id status allowedNextStatuses checkedInAt }
}`;
const CANCEL = `mutation CancelAppointment($id: ID!, $reasonId: ID, $reasonText: String) {
  cancelAppointment(id: $id, reasonId: $reasonId, reasonText: $reasonText) { id status canceledAt cancelReasonText cancelReason { id } }
}`;
const REBOOK = `mutation RebookAppointment($canceledId: ID!, $input: AppointmentInput!, $overrideConflicts: Boolean) {
  rebookAppointment(canceledId: $canceledId, input: $input, overrideConflicts: $overrideConflicts) { ${FIELDS} }
}`;
const DELETE = `mutation DeleteAppointment($id: ID!) { deleteAppointment(id: $id) }`;
const APPOINTMENTS = `query Appointments($filter: AppointmentFilter!, $page: PageInput) {
  appointments(filter: $filter, page: $page) { items { id status } total }
}`;
const CALENDAR = `query BranchCalendar($branchId: ID!, $from: String!, $to: String!) {
  branchCalendar(branchId: $branchId, from: $from, to: $to) {
    timeZone slotMinutes firstDayOfWeek openingHours breaks holidays { id startsOn endsOn } rooms { id isDisabled }
    doctors { user { id color } workingHours defaultAppointmentMinutes timeOff { id } } assistants { id }
  }
}`;
const HISTORY = `query AppointmentHistory($filter: UserActionFilter!) { userActions(filter: $filter) { items { action changes } total } }`;

interface Appointment {
  id: string;
  status: string;
  startsAt: string;
  endsAt: string;
  roomId: string | null;
  patientId: string | null;
  notifySms: boolean;
  seriesId: string | null;
  rebookedFromId: string | null;
}

const KARRADA = 'branch-karrada';
const MANSOUR = 'branch-mansour';
const SARA = 'user-dentist';
const HUDA = 'user-huda';
// Monday 11 January 2027, 08:00 in Baghdad: inside the demo week.
const NOW = Date.parse('2027-01-11T05:00:00.000Z');

/** The instant of a wall-clock time in Baghdad (UTC+3 all year). */
const local = (date: string, time: string) => new Date(`${date}T${time}:00+03:00`).toISOString();
const booking = (doctorId: string, roomId: string | null, date: string, from: string, to: string, extra: Record<string, unknown> = {}) => ({
  branchId: KARRADA, doctorId, roomId, startsAt: local(date, from), endsAt: local(date, to), ...extra,
});

let h: Harness;
const { as, ok, forget } = demoUsers(() => h);
beforeAll(async () => {
  h = await startHarness();
});
afterAll(() => h.close());
beforeEach(async () => {
  await h.control('POST', 'reset');
  h.server.services.clock.pin(NOW);
  forget();
});


const count = (sql: string, ...parameters: unknown[]) => (h.server.services.db.prepare(sql).get(...parameters) as { n: number }).n;
const smsCount = () => count("SELECT COUNT(*) AS n FROM outbox WHERE kind = 'sms'");

describe('conflicts', () => {
  it.each([
    ['the room is taken', booking(HUDA, 'room-k1', '2027-01-11', '11:00', '11:30'), null,
      [{ kind: 'ROOM_OVERLAP', appointmentId: 'appointment-w10', from: local('2027-01-11', '11:00'), to: local('2027-01-11', '11:30') }]],
    ['the doctor is busy', booking(SARA, 'room-k3', '2027-01-11', '11:15', '11:45'), null,
      [{ kind: 'DOCTOR_OVERLAP', appointmentId: 'appointment-w10', from: local('2027-01-11', '11:15'), to: local('2027-01-11', '11:45') }]],
    ['past closing time', booking(HUDA, 'room-k3', '2027-01-11', '16:30', '17:30'), null,
      [{ kind: 'OUTSIDE_BRANCH_HOURS', appointmentId: null, from: local('2027-01-11', '17:00'), to: local('2027-01-11', '17:30') }]],
    ['into the lunch break', booking(HUDA, 'room-k3', '2027-01-11', '12:30', '13:30'), null,
      [{ kind: 'BRANCH_BREAK', appointmentId: null, from: local('2027-01-11', '13:00'), to: local('2027-01-11', '13:30') }]],
    ['on the training day', booking(HUDA, 'room-k3', '2027-01-14', '10:00', '10:30'), null,
      [{ kind: 'BRANCH_HOLIDAY', appointmentId: null, from: local('2027-01-14', '10:00'), to: local('2027-01-14', '10:30') }]],
    ['after the doctor’s own hours', booking(SARA, 'room-k2', '2027-01-11', '14:30', '15:30'), null,
      [{ kind: 'OUTSIDE_DOCTOR_HOURS', appointmentId: null, from: local('2027-01-11', '15:00'), to: local('2027-01-11', '15:30') }]],
    ['in the doctor’s time off', booking(HUDA, 'room-k3', '2027-01-13', '11:30', '12:30'), null,
      [{ kind: 'DOCTOR_TIME_OFF', appointmentId: null, from: local('2027-01-13', '11:30'), to: local('2027-01-13', '12:00') }]],
    ['over a cancelled and a rejected visit', booking(SARA, 'room-k2', '2027-01-10', '09:30', '10:00'), null, []],
    ['over the appointment itself', booking(SARA, 'room-k1', '2027-01-11', '11:30', '12:30'), 'appointment-w10', []],
    ['on a closed Friday, end to end', booking(HUDA, null, '2027-01-15', '10:00', '10:30'), null,
      [{ kind: 'OUTSIDE_BRANCH_HOURS', appointmentId: null, from: local('2027-01-15', '10:00'), to: local('2027-01-15', '10:30') }]],
  ])('finds %s', async (_, input, appointmentId, expected) => {
    expect(await ok('reception', CONFLICTS, { input, appointmentId })).toEqual(expected);
  });

  it('refuses a conflicting booking with its conflicts, and lets only staff who may edit book over it', async () => {
    const input = booking(HUDA, 'room-k1', '2027-01-11', '11:00', '11:30', { patientId: 'patient-024' });
    const refused = await as('booking', CREATE, { input });
    expect(codeOf(refused)).toBe('CONFLICT');
    expect(refused.errors![0].extensions).toMatchObject({ reason: 'APPOINTMENT_CONFLICTS', conflicts: [{ kind: 'ROOM_OVERLAP', appointmentId: 'appointment-w10' }] });
    const overriding = await as('booking', CREATE, { input, overrideConflicts: true });
    expect(codeOf(overriding)).toBe('FORBIDDEN');
    expect(overriding.errors![0].extensions.reason).toBe('OVERRIDE_NOT_ALLOWED');
    expect(count("SELECT COUNT(*) AS n FROM appointments WHERE patient_id = 'patient-024'")).toBe(0);

    const [booked] = await ok<Appointment[]>('reception', CREATE, { input, overrideConflicts: true });
    expect(booked).toMatchObject({ status: 'PLANNED', roomId: 'room-k1', patientId: 'patient-024', seriesId: null });
    // A clash-free booking needs no override, from anyone who may book.
    const clear = booking(HUDA, 'room-k3', '2027-01-11', '11:30', '12:00', { patientId: 'patient-024' });
    expect(await ok('booking', CREATE, { input: clear })).toHaveLength(1);
  });

  it('checks a move against the calendar only when the time, doctor or room changes', async () => {
    const onto = { startsAt: local('2027-01-11', '11:00'), endsAt: local('2027-01-11', '11:30'), roomId: 'room-k1' };
    expect(codeOf(await as('reception', MOVE, { id: 'appointment-w08', input: onto, overrideConflicts: false }))).toBe('CONFLICT');
    const moved = await ok<Appointment>('reception', MOVE, { id: 'appointment-w08', input: { ...onto, roomId: 'room-k3' } });
    expect(moved).toMatchObject({ roomId: 'room-k3', startsAt: onto.startsAt });
    // w16 overlaps w15 in Room 1 since the seed; a title edit leaves it be.
    expect(await ok<Appointment>('reception', UPDATE, { id: 'appointment-w16', input: { title: 'Bring the x-rays' } })).toMatchObject({ id: 'appointment-w16' });
  });
});

describe('booking input', () => {
  const valid = booking(HUDA, 'room-k3', '2027-01-12', '14:00', '14:30', { patientId: 'patient-024' });
  it.each([
    ['the doctor among the assistants', { assistantIds: [HUDA] }, 'assistantIds'],
    ['six assistants', { assistantIds: ['user-reception', 'user-assistant', SARA, 'user-booking', 'user-accountant', 'user-owner'] }, 'assistantIds'],
    ['an end before the start', { endsAt: local('2027-01-12', '13:00') }, 'endsAt'],
    ['more than 12 hours', { endsAt: local('2027-01-13', '02:01') }, 'endsAt'],
    ['a title over 200 characters', { title: 'x'.repeat(201) }, 'title'],
    ['an unpaired surrogate in the details', { details: 'tooth \uD83D' }, 'details'],
    ['a room of another branch', { roomId: 'room-m1' }, 'roomId'],
    ['a doctor who does not work here', { doctorId: 'user-unverified' }, 'doctorId'],
    ['a cancellation reason as the type', { typeId: 'cancel-reason-ill' }, 'typeId'],
    ['a status a booking cannot start in', { status: 'CHECKEDIN' }, 'status'],
  ])('refuses %s', async (_, change, field) => {
    const answer = await as('reception', CREATE, { input: { ...valid, ...change } });
    expect(codeOf(answer)).toBe('VALIDATION');
    expect(answer.errors![0].extensions.fields).toEqual([field]);
  });

  it('asks for the clinic’s required custom fields, but checks conflicts without them', async () => {
    h.server.services.db.prepare("UPDATE custom_fields SET is_required = 1 WHERE id = 'custom-appointment-approval'").run();
    const refused = await as('reception', CREATE, { input: valid });
    expect(refused.errors![0].extensions).toMatchObject({ code: 'VALIDATION', fields: ['customValues'], customFieldId: 'custom-appointment-approval' });
    expect(await ok('reception', CONFLICTS, { input: valid })).toEqual([]);
    const [booked] = await ok<{ id: string }[]>('reception', CREATE, { input: { ...valid, customValues: { 'custom-appointment-approval': ' A-77 ' } } });
    expect(await ok('reception', `query A($id: ID!) { appointment(id: $id) { customValues status } }`, { id: booked.id }))
      .toEqual({ customValues: { 'custom-appointment-approval': 'A-77' }, status: 'PLANNED' });
  });
});

describe('statuses', () => {
  it.each([
    ['checks in a confirmed visit', 'reception', 'appointment-w19', 'CHECKEDIN', null],
    ['rejects an online booking', 'reception', 'appointment-w08', 'REJECTED', null],
    ['refuses to reject a booking made at the desk', 'reception', 'appointment-w09', 'REJECTED', 'VALIDATION'],
    ['refuses to skip from planned to completed', 'reception', 'appointment-w09', 'COMPLETED', 'VALIDATION'],
    ['refuses to change a completed visit', 'reception', 'appointment-w06', 'WAITING', 'VALIDATION'],
    ['leaves cancelling to the cancel dialog', 'reception', 'appointment-w09', 'CANCELED', 'VALIDATION'],
    ['lets an assistant move a visit on', 'assistant', 'appointment-w14', 'INPROGRESS', null],
    ['keeps the booking desk from it', 'booking', 'appointment-w19', 'CHECKEDIN', 'FORBIDDEN'],
  ])('%s', async (_, user, id, status, code) => {
    const answer = await as(user, SET_STATUS, { id, status });
    expect(codeOf(answer)).toBe(code ?? undefined);
    if (!code) expect(answer.data!.setAppointmentStatus).toMatchObject({ status });
  });

  it('stamps the check-in and offers the next statuses', async () => {
    const checkedIn = await ok<{ checkedInAt: string; allowedNextStatuses: string[] }>('reception', SET_STATUS, { id: 'appointment-w19', status: 'CHECKEDIN' });
    expect(checkedIn).toMatchObject({ checkedInAt: new Date(NOW).toISOString(), allowedNextStatuses: ['WAITING', 'INPROGRESS', 'CANCELED', 'NOSHOW'] });
  });

  it.each([
    ['both a reason and a text', { reasonId: 'cancel-reason-ill', reasonText: 'Ill' }, 'VALIDATION'],
    ['neither', {}, 'VALIDATION'],
    ['a text of two characters', { reasonText: ' ab ' }, 'VALIDATION'],
    ['a text over 500 characters', { reasonText: 'x'.repeat(501) }, 'VALIDATION'],
    ['a reason of another list', { reasonId: 'referral-friend' }, 'VALIDATION'],
    ['a listed reason', { reasonId: 'cancel-reason-ill' }, null],
    ['a written reason', { reasonText: '  Travelling  ' }, null],
  ])('cancels with %s', async (_, reason, code) => {
    const answer = await as('reception', CANCEL, { id: 'appointment-w09', ...reason });
    expect(codeOf(answer)).toBe(code ?? undefined);
    if (!code) {
      expect(answer.data!.cancelAppointment).toMatchObject({
        status: 'CANCELED', canceledAt: new Date(NOW).toISOString(),
        cancelReason: reason.reasonId ? { id: reason.reasonId } : null, cancelReasonText: reason.reasonText?.trim() ?? null,
      });
    }
  });

  it('rebooks only a cancelled or no-show visit, as a new appointment linked to it', async () => {
    const input = booking(SARA, 'room-k3', '2027-01-13', '10:00', '10:30', { patientId: 'patient-007' });
    expect(codeOf(await as('reception', REBOOK, { canceledId: 'appointment-w10', input }))).toBe('CONFLICT');
    const rebooked = await ok<Appointment>('reception', REBOOK, { canceledId: 'appointment-w04', input });
    expect(rebooked).toMatchObject({ rebookedFromId: 'appointment-w04', status: 'PLANNED', patientId: 'patient-007' });
    expect(await ok<Appointment>('owner', `query { appointment(id: "appointment-w04") { id status } }`)).toEqual({ id: 'appointment-w04', status: 'CANCELED' });
  });
});

describe('series', () => {
  it('books 52 visits at once and refuses 53, writing nothing', async () => {
    const input = { ...booking(SARA, 'room-m1', '2027-01-17', '10:00', '10:30'), branchId: MANSOUR, patientId: 'patient-012', notifySms: true };
    const refused = await as('owner', CREATE, { input: { ...input, repeat: { kind: 'EVERY_N_DAYS', everyDays: 7, count: 53 } } });
    expect(codeOf(refused)).toBe('VALIDATION');
    expect(refused.errors![0].extensions).toMatchObject({ field: 'repeat', reason: 'SERIES_TOO_LONG' });
    expect(count("SELECT COUNT(*) AS n FROM appointments WHERE patient_id = 'patient-012' AND series_id IS NOT NULL")).toBe(0);

    const series = await ok<Appointment[]>('owner', CREATE, { input: { ...input, repeat: { kind: 'EVERY_N_DAYS', everyDays: 7, count: 52 } } });
    expect(series).toHaveLength(52);
    expect(new Set(series.map((one) => one.seriesId)).size).toBe(1);
    expect(series.at(-1)!.startsAt).toBe(local('2028-01-09', '10:00'));
    // The patient hears of the series once, and the doctor is told once.
    expect(smsCount()).toBe(1);
    expect(count("SELECT COUNT(*) AS n FROM notifications WHERE user_id = ? AND entity_id IN (SELECT id FROM appointments WHERE series_id = ?)", SARA, series[0].seriesId)).toBe(1);
    const listed = await ok<{ total: number }>('owner', `query S($id: ID!) { repeatedAppointments(filter: { appointmentId: $id }) { total } }`, { id: series[10].id });
    expect(listed.total).toBe(52);
  });
});

describe('reading', () => {
  it('lists a branch’s week for its staff, filtered by status, and only what they booked for a trainee', async () => {
    const week = { branchId: KARRADA, from: local('2027-01-09', '00:00'), to: local('2027-01-16', '00:00') };
    const all = await ok<{ items: { id: string; status: string }[]; total: number }>('reception', APPOINTMENTS, { filter: week });
    expect(new Set(all.items.map((item) => item.status)).size).toBe(12);
    const open = await ok<{ total: number }>('reception', APPOINTMENTS, { filter: { ...week, statuses: ['OPEN', 'DELAYED'] } });
    expect(open.total).toBe(2);
    expect(codeOf(await as('reception', APPOINTMENTS, { filter: { ...week, branchId: MANSOUR } }))).toBe('FORBIDDEN');
    expect(codeOf(await as('accountant', APPOINTMENTS, { filter: week }))).toBe('FORBIDDEN');
    h.server.services.db.prepare("INSERT INTO user_branches (user_id, branch_id) VALUES ('user-trainee', ?)").run(KARRADA);
    expect(await ok('trainee', APPOINTMENTS, { filter: week })).toEqual({ items: [], total: 0 });
    // A patient's own list spans their whole history.
    const record = await ok<{ items: { id: string }[] }>('reception', APPOINTMENTS, {
      filter: { patientId: 'patient-001', from: '2000-01-01T00:00:00.000Z', to: '2100-01-01T00:00:00.000Z' },
    });
    expect(record.items.map((item) => item.id)).toEqual(['appointment-last-patient-001', 'appointment-next-patient-001']);
    expect(codeOf(await as('reception', APPOINTMENTS, { filter: { ...week, to: '2100-01-01T00:00:00.000Z' } }))).toBe('VALIDATION');
  });

  it('gives the branch calendar its hours, rooms, doctors and the clinic’s slot', async () => {
    h.server.services.db.prepare('UPDATE companies SET calendar_slot_minutes = 7').run();
    const calendar = await ok<Record<string, unknown>>('reception', CALENDAR, { branchId: KARRADA, from: local('2027-01-09', '00:00'), to: local('2027-01-16', '00:00') });
    expect(calendar).toMatchObject({
      timeZone: 'Asia/Baghdad', slotMinutes: 15, firstDayOfWeek: 6,
      openingHours: { 5: [], 6: [{ open: '09:00', close: '13:00' }] },
      holidays: [{ id: 'holiday-k-training' }],
      rooms: [{ id: 'room-k1' }, { id: 'room-k2' }, { id: 'room-k3' }, { id: 'room-k-xray', isDisabled: true }],
      doctors: [
        { user: { id: HUDA }, workingHours: null, defaultAppointmentMinutes: 45, timeOff: [{ id: 'time-off-huda-1' }] },
        { user: { id: SARA, color: '#2F6FE8' }, workingHours: { 0: [{ open: '09:00', close: '15:00' }] }, defaultAppointmentMinutes: 30, timeOff: [] },
      ],
    });
    h.server.services.db.prepare('UPDATE companies SET calendar_slot_minutes = 30').run();
    expect(await ok('reception', `query { companySettings { calendarSlotMinutes } }`)).toEqual({ calendarSlotMinutes: 30 });
  });

  it('keeps a history of each appointment for those who may read it', async () => {
    await ok('reception', MOVE, { id: 'appointment-w09', input: { startsAt: local('2027-01-11', '15:00'), endsAt: local('2027-01-11', '16:00') } });
    const history = await ok<{ items: { action: string; changes: Record<string, unknown> }[] }>('owner', HISTORY, { filter: { entityType: 'Appointment', entityId: 'appointment-w09' } });
    expect(history.items).toEqual([{ action: 'UPDATE', changes: {
      startsAt: { from: local('2027-01-11', '14:00'), to: local('2027-01-11', '15:00') },
      endsAt: { from: local('2027-01-11', '15:00'), to: local('2027-01-11', '16:00') },
    } }]);
    expect(codeOf(await as('dentist', HISTORY, { filter: { entityType: 'Appointment', entityId: 'appointment-w09' } }))).toBe('FORBIDDEN');
  });

  it('shows a visit on the patient’s timeline and with the chart records made at it', async () => {
    const visit = 'appointment-last-patient-001';
    h.server.services.db.prepare("UPDATE findings SET appointment_id = ? WHERE id = 'finding-005'").run(visit);
    const timeline = await ok<{ entries: { kind: string; id: string; status: string }[] }>(
      'reception', `query { patientTimeline(patientId: "patient-001", kinds: [APPOINTMENT]) { entries { kind id status } } }`,
    );
    expect(timeline.entries).toEqual([
      { kind: 'APPOINTMENT', id: 'appointment-next-patient-001', status: 'PLANNED' },
      { kind: 'APPOINTMENT', id: visit, status: 'COMPLETED' },
    ]);
    const linked = await ok<{ records: { id: string; kind: string }[] }>('owner', `query { appointmentLinked(id: "${visit}") { records { id kind } } }`);
    expect(linked.records).toEqual([{ id: 'finding-005', kind: 'FINDING' }]);
    const history = await ok<{ findings: { id: string; appointment: unknown }[] }>(
      'owner', `query { toothHistory(patientId: "patient-001", tooth: 11) { findings { id appointment { id startsAt } } } }`,
    );
    expect(history.findings).toEqual([{ id: 'finding-005', appointment: { id: visit, startsAt: '2025-11-03T08:00:00.000Z' } }]);
  });
});

describe('the recycle bin and patients', () => {
  it.each([
    ['moved to the recycle bin', `mutation M($id: ID!) { deletePatient(id: $id) }`, (id: string) => ({ id }), true],
    ['binned with others', `mutation M($ids: [ID!]!) { bulkDeletePatients(patientIds: $ids) }`, (id: string) => ({ ids: [id] }), 1],
    ['rejected as a registration', `mutation M($id: ID!) { rejectPatient(id: $id) }`, (id: string) => ({ id }), true],
  ])('keeps a patient with a visit to come from being %s until it is cancelled', async (_, mutation, variables, done) => {
    const [visit] = await ok<{ id: string }[]>('reception', CREATE, { input: booking(HUDA, 'room-k3', '2027-01-12', '14:00', '14:30', { patientId: 'patient-043' }) });
    const refused = await as('owner', mutation, variables('patient-043'));
    expect(refused.errors![0].extensions).toMatchObject({ code: 'CONFLICT', reason: 'UNFINISHED_APPOINTMENTS' });
    await ok('owner', CANCEL, { id: visit.id, reasonText: 'Moved abroad' });
    expect(await ok('owner', mutation, variables('patient-043'))).toBe(done);
  });

  it('moves an appointment to the recycle bin only with the right and the clinic’s setting', async () => {
    expect(codeOf(await as('reception', DELETE, { id: 'appointment-w09' }))).toBe('FORBIDDEN');
    h.server.services.db.prepare('UPDATE companies SET allow_delete = 0').run();
    expect(codeOf(await as('owner', DELETE, { id: 'appointment-w09' }))).toBe('DELETE_DISABLED');
    h.server.services.db.prepare('UPDATE companies SET allow_delete = 1').run();
    expect(await ok('owner', DELETE, { id: 'appointment-w09' })).toBe(true);
    expect(codeOf(await as('owner', `query { appointment(id: "appointment-w09") { id } }`))).toBe('NOT_FOUND');
    expect(count("SELECT COUNT(*) AS n FROM appointments WHERE id = 'appointment-w09' AND deleted_at IS NOT NULL")).toBe(1);
  });

  it('keeps the patient’s next and last visit in step with the appointments', async () => {
    const visits = () => ok<{ lastAppointmentAt: string | null; nextAppointmentAt: string | null }>(
      'owner', `query { patient(id: "patient-024") { lastAppointmentAt nextAppointmentAt } }`,
    );
    const [booked] = await ok<Appointment[]>('reception', CREATE, { input: booking(HUDA, 'room-k3', '2027-01-12', '14:00', '14:30', { patientId: 'patient-024' }) });
    expect(await visits()).toEqual({ lastAppointmentAt: null, nextAppointmentAt: booked.startsAt });
    await ok('reception', MOVE, { id: booked.id, input: { startsAt: local('2027-01-11', '07:00'), endsAt: local('2027-01-11', '07:30') }, overrideConflicts: true });
    expect(await visits()).toEqual({ lastAppointmentAt: local('2027-01-11', '07:00'), nextAppointmentAt: null });
    await ok('reception', CANCEL, { id: booked.id, reasonId: 'cancel-reason-patient' });
    expect(await visits()).toEqual({ lastAppointmentAt: null, nextAppointmentAt: null });
  });

  it('hands the merged patient’s appointments to the patient kept', async () => {
    const [booked] = await ok<Appointment[]>('reception', CREATE, { input: booking(HUDA, 'room-k3', '2027-01-12', '14:00', '14:30', { patientId: 'patient-044' }) });
    await ok('owner', `mutation { completePatientMerge(id: "merge-001") { status } }`);
    expect(await ok('owner', `query A($id: ID!) { appointment(id: $id) { patientId } }`, { id: booked.id })).toEqual({ patientId: 'patient-001' });
    const log = h.server.services.db.prepare("SELECT changes FROM user_actions WHERE entity_type = 'Appointment' AND entity_id = ? ORDER BY id DESC").get(booked.id) as { changes: string };
    expect(JSON.parse(log.changes)).toEqual({ patientId: { from: 'patient-044', to: 'patient-001' } });
  });
});

describe('SMS', () => {
  it('texts the patient on booking and on a new start, and never again once switched off', async () => {
    const credits = () => count('SELECT sms_credits AS n FROM companies');
    const before = credits();
    const [booked] = await ok<Appointment[]>('reception', CREATE, {
      input: booking(HUDA, 'room-k3', '2027-01-12', '14:00', '14:30', { patientId: 'patient-024', notifySms: true }),
    });
    expect(smsCount()).toBe(1);
    await ok('reception', MOVE, { id: booked.id, input: { startsAt: local('2027-01-12', '14:30'), endsAt: local('2027-01-12', '15:00'), roomId: 'room-k3' } });
    // Only the room changes: nothing to tell.
    await ok('reception', MOVE, { id: booked.id, input: { startsAt: local('2027-01-12', '14:30'), endsAt: local('2027-01-12', '15:00'), roomId: 'room-k2' } });
    expect(smsCount()).toBe(2);
    expect(credits()).toBe(before - 2);

    await ok('reception', UPDATE, { id: booked.id, input: { notifySms: false } });
    await ok('reception', MOVE, { id: booked.id, input: { startsAt: local('2027-01-12', '15:00'), endsAt: local('2027-01-12', '15:30') } });
    await ok('reception', CANCEL, { id: booked.id, reasonId: 'cancel-reason-patient' });
    expect(smsCount()).toBe(2);
  });
});

describe('notifications', () => {
  it('tells the doctor of a visit someone else booked for them', async () => {
    const notified = (userId: string) => count("SELECT COUNT(*) AS n FROM notifications WHERE user_id = ? AND category = 'APPOINTMENTS'", userId);
    const before = { huda: notified(HUDA), sara: notified(SARA) };
    const [booked] = await ok<Appointment[]>('reception', CREATE, { input: booking(HUDA, 'room-k3', '2027-01-12', '14:00', '14:30', { patientId: 'patient-024' }) });
    expect({ huda: notified(HUDA), sara: notified(SARA) }).toEqual({ huda: before.huda + 1, sara: before.sara });
    const newest = h.server.services.db.prepare('SELECT title_key, entity_type, entity_id FROM notifications WHERE user_id = ? ORDER BY created_at DESC, rowid DESC').get(HUDA);
    expect(newest).toEqual({ title_key: 'notifications.appointmentBooked', entity_type: 'Appointment', entity_id: booked.id });
  });
});

describe('live events', () => {
  it('tells the calendars of the appointment’s branch only, with the appointment as it now is', async () => {
    const karrada = await LiveClient.connected(h.url, await signedIn(h, 'reception'));
    const mansour = await LiveClient.connected(h.url, await signedIn(h, 'owner'));
    const query = `subscription E($branchId: ID!) { appointmentEvents(branchId: $branchId) { kind appointmentId appointment { id status } } }`;
    const inKarrada = karrada.subscribe(query, { branchId: KARRADA });
    const inMansour = mansour.subscribe(query, { branchId: MANSOUR });
    const hub = h.server.services.live;
    for (const topic of [`appointmentEvents:${KARRADA}`, `appointmentEvents:${MANSOUR}`]) {
      while (hub.subscriberCount(topic) === 0) await new Promise((resolve) => setImmediate(resolve));
    }
    await ok('reception', SET_STATUS, { id: 'appointment-w19', status: 'CHECKEDIN' });
    await ok('owner', DELETE, { id: 'appointment-w09' });
    await karrada.next(() => karrada.events(inKarrada).length === 2);
    expect(karrada.events(inKarrada)).toEqual([
      { appointmentEvents: { kind: 'UPDATED', appointmentId: 'appointment-w19', appointment: { id: 'appointment-w19', status: 'CHECKEDIN' } } },
      { appointmentEvents: { kind: 'DELETED', appointmentId: 'appointment-w09', appointment: null } },
    ]);
    expect(mansour.events(inMansour)).toEqual([]);
    karrada.close();
    mansour.close();
  });
});
