import { Temporal } from 'temporal-polyfill';
import type { Db } from '../db/database.js';
import { DEMO_COMPANY, SEED_INSTANT } from './demoClinic.js';
import { DEMO_PATIENTS } from './demoPatients.js';

// The demo calendars. Karrada shows every kind of shading: Saturday's short day, Friday closed, a lunch break, a
// holiday on Thursday 14 January 2027, Dr. Sara's own hours (her afternoons are off) and Dr. Huda's time off on the
// Wednesday morning; Al-Mansour has no opening hours yet (open all day, with the calendar's warning). The demo week,
// Saturday 9 to Friday 15 January 2027 in Karrada, holds an appointment in every status, overlapping blocks, one
// without a room, one without a patient, a disabled room used on the Saturday, a series and a rebooking. Every
// patient's last and next visit stands as an appointment too. Tests pin the clock inside that week as they need.

const ZONE = DEMO_COMPANY.timeZone;
const K = 'branch-karrada';
const M = 'branch-mansour';
const SARA = 'user-dentist';
const ZAID = 'user-unverified';
const HUDA = 'user-huda';

const weekdays = (days: number[], open: string, close: string) =>
  Object.fromEntries(days.map((day) => [String(day), [{ open, close }]]));

export const DEMO_BRANCH_HOURS = [
  {
    branchId: K,
    firstDayOfWeek: 6,
    openingHours: { ...weekdays([0, 1, 2, 3, 4], '09:00', '17:00'), 5: [], 6: [{ open: '09:00', close: '13:00' }] },
    breaks: weekdays([0, 1, 2, 3, 4], '13:00', '14:00'),
  },
  { branchId: M, firstDayOfWeek: 0, openingHours: {}, breaks: {} },
];

export const DEMO_ROOMS = [
  { id: 'room-k1', branchId: K, name: 'Room 1', color: '#2F6FE8', isDisabled: false },
  { id: 'room-k2', branchId: K, name: 'Room 2', color: '#0F9F8F', isDisabled: false },
  { id: 'room-k3', branchId: K, name: 'Surgery', color: '#7C5CE6', isDisabled: false },
  { id: 'room-k-xray', branchId: K, name: 'Old X-ray room', color: null, isDisabled: true },
  { id: 'room-m1', branchId: M, name: 'Room A', color: '#1F9D55', isDisabled: false },
  { id: 'room-m2', branchId: M, name: 'Room B', color: null, isDisabled: false },
];

export const DEMO_HOLIDAYS = [
  { id: 'holiday-k-new-year', branchId: K, name: 'New Year’s Day', startsOn: '2027-01-01', endsOn: '2027-01-01' },
  { id: 'holiday-k-training', branchId: K, name: 'Staff training day', startsOn: '2027-01-14', endsOn: '2027-01-14' },
];

export const DEMO_DOCTOR_HOURS = [
  { userId: SARA, branchId: K, workingHours: weekdays([0, 1, 2, 3, 4], '09:00', '15:00'), defaultMinutes: 30 },
  { userId: HUDA, branchId: K, workingHours: null, defaultMinutes: 45 },
  { userId: SARA, branchId: M, workingHours: null, defaultMinutes: 30 },
  { userId: ZAID, branchId: M, workingHours: { 2: [], ...weekdays([0, 1, 3, 4], '10:00', '18:00') }, defaultMinutes: null },
];

/** An instant from a wall-clock time in the clinic's zone. */
function at(date: string, time: string): string {
  const instant = Temporal.PlainDate.from(date).toZonedDateTime({ timeZone: ZONE, plainTime: Temporal.PlainTime.from(time) }).toInstant();
  return new Date(instant.epochMilliseconds).toISOString();
}

export const DEMO_TIME_OFF = [
  { id: 'time-off-huda-1', userId: HUDA, startsAt: at('2027-01-13', '09:00'), endsAt: at('2027-01-13', '12:00'), note: 'Conference' },
];

export const DEMO_APPOINTMENT_TYPES = [
  { id: 'appointment-type-checkup', value: 'Check-up', color: '#2F6FE8' },
  { id: 'appointment-type-cleaning', value: 'Cleaning', color: '#0F9F8F' },
  { id: 'appointment-type-filling', value: 'Filling', color: '#C97A0C' },
  { id: 'appointment-type-root-canal', value: 'Root canal', color: '#D9465A' },
  { id: 'appointment-type-consultation', value: 'Consultation', color: null },
];

export const DEMO_CANCELLATION_REASONS = [
  { id: 'cancel-reason-patient', value: 'The patient asked to cancel' },
  { id: 'cancel-reason-ill', value: 'The patient is ill' },
  { id: 'cancel-reason-doctor', value: 'The doctor is unavailable' },
];

interface DemoAppointment {
  id: string;
  branchId: string;
  patientId: string | null;
  doctorId: string;
  roomId: string | null;
  typeId?: string;
  status: string;
  date: string;
  from: string;
  to: string;
  isUrgent?: boolean;
  isOnline?: boolean;
  notifySms?: boolean;
  title?: string;
  alertNote?: string;
  seriesId?: string;
  rebookedFromId?: string;
  cancelReasonId?: string;
}

const T = (name: string) => `appointment-type-${name}`;

export const DEMO_WEEK: readonly DemoAppointment[] = [
  // Saturday: a short day; the disabled X-ray room is used once.
  { id: 'appointment-w01', branchId: K, patientId: 'patient-002', doctorId: SARA, roomId: 'room-k1', typeId: T('checkup'), status: 'COMPLETED', date: '2027-01-09', from: '09:00', to: '09:30' },
  { id: 'appointment-w02', branchId: K, patientId: 'patient-003', doctorId: HUDA, roomId: 'room-k2', status: 'NOSHOW', date: '2027-01-09', from: '10:00', to: '11:00' },
  { id: 'appointment-w03', branchId: K, patientId: 'patient-006', doctorId: SARA, roomId: 'room-k-xray', status: 'EXISTING', date: '2027-01-09', from: '11:00', to: '11:30' },
  // Sunday.
  { id: 'appointment-w04', branchId: K, patientId: 'patient-007', doctorId: SARA, roomId: 'room-k1', typeId: T('filling'), status: 'CANCELED', cancelReasonId: 'cancel-reason-ill', date: '2027-01-10', from: '09:00', to: '10:00' },
  { id: 'appointment-w05', branchId: K, patientId: 'patient-009', doctorId: HUDA, roomId: 'room-k2', status: 'REJECTED', isOnline: true, date: '2027-01-10', from: '09:30', to: '10:15' },
  { id: 'appointment-w06', branchId: K, patientId: 'patient-012', doctorId: HUDA, roomId: 'room-k3', typeId: T('cleaning'), status: 'COMPLETED', date: '2027-01-10', from: '11:00', to: '12:00' },
  // Monday: a booking without a patient, and the first of a two-visit series.
  { id: 'appointment-w07', branchId: K, patientId: 'patient-017', doctorId: SARA, roomId: 'room-k1', status: 'DELAYED', date: '2027-01-11', from: '09:00', to: '09:45' },
  { id: 'appointment-w08', branchId: K, patientId: 'patient-022', doctorId: HUDA, roomId: 'room-k2', typeId: T('consultation'), status: 'OPEN', isOnline: true, date: '2027-01-11', from: '10:00', to: '10:30' },
  { id: 'appointment-w09', branchId: K, patientId: null, doctorId: HUDA, roomId: 'room-k3', status: 'PLANNED', title: 'Equipment service', date: '2027-01-11', from: '14:00', to: '15:00' },
  { id: 'appointment-w10', branchId: K, patientId: 'patient-030', doctorId: SARA, roomId: 'room-k1', typeId: T('root-canal'), status: 'PLANNED', seriesId: 'series-demo-1', notifySms: true, date: '2027-01-11', from: '11:00', to: '12:00' },
  { id: 'appointment-w11', branchId: K, patientId: 'patient-030', doctorId: SARA, roomId: 'room-k1', typeId: T('root-canal'), status: 'PLANNED', seriesId: 'series-demo-1', notifySms: true, date: '2027-01-18', from: '11:00', to: '12:00' },
  // Tuesday: a busy morning with two blocks overlapping in Room 1, and a visit without a room.
  { id: 'appointment-w12', branchId: K, patientId: 'patient-026', doctorId: SARA, roomId: 'room-k2', status: 'CHECKEDIN', date: '2027-01-12', from: '09:00', to: '09:30' },
  { id: 'appointment-w13', branchId: K, patientId: 'patient-013', doctorId: HUDA, roomId: 'room-k3', typeId: T('filling'), status: 'INPROGRESS', date: '2027-01-12', from: '09:00', to: '10:00' },
  { id: 'appointment-w14', branchId: K, patientId: 'patient-040', doctorId: HUDA, roomId: 'room-k2', status: 'WAITING', date: '2027-01-12', from: '10:00', to: '10:30' },
  { id: 'appointment-w15', branchId: K, patientId: 'patient-028', doctorId: SARA, roomId: 'room-k1', typeId: T('root-canal'), status: 'CONFIRMED', isUrgent: true, alertNote: 'Allergic to penicillin', notifySms: true, date: '2027-01-12', from: '12:00', to: '12:30' },
  { id: 'appointment-w16', branchId: K, patientId: 'patient-032', doctorId: HUDA, roomId: 'room-k1', typeId: T('cleaning'), status: 'PLANNED', notifySms: true, date: '2027-01-12', from: '12:15', to: '13:00' },
  { id: 'appointment-w17', branchId: K, patientId: 'patient-036', doctorId: SARA, roomId: null, status: 'PLANNED', date: '2027-01-12', from: '15:30', to: '16:00' },
  // Wednesday: the cancelled Sunday visit rebooked, and Dr. Huda back after her time off.
  { id: 'appointment-w18', branchId: K, patientId: 'patient-007', doctorId: SARA, roomId: 'room-k1', typeId: T('filling'), status: 'PLANNED', rebookedFromId: 'appointment-w04', notifySms: true, date: '2027-01-13', from: '11:00', to: '12:00' },
  { id: 'appointment-w19', branchId: K, patientId: 'patient-010', doctorId: SARA, roomId: 'room-k2', status: 'CONFIRMED', date: '2027-01-13', from: '09:00', to: '09:30' },
  { id: 'appointment-w20', branchId: K, patientId: 'patient-021', doctorId: HUDA, roomId: 'room-k2', typeId: T('consultation'), status: 'PLANNED', date: '2027-01-13', from: '14:00', to: '14:45' },
  // Al-Mansour the same Tuesday.
  { id: 'appointment-w21', branchId: M, patientId: 'patient-031', doctorId: ZAID, roomId: 'room-m1', status: 'CONFIRMED', date: '2027-01-12', from: '10:00', to: '10:30' },
  { id: 'appointment-w22', branchId: M, patientId: 'patient-033', doctorId: SARA, roomId: 'room-m2', status: 'PLANNED', date: '2027-01-12', from: '11:00', to: '11:30' },
];

const VISIT_MS = 30 * 60 * 1000;

/** Every patient's recorded last visit (completed) and next visit (planned). */
function recordedVisits() {
  return DEMO_PATIENTS.flatMap((patient) => {
    const doctorId = patient.practitionerId ?? SARA;
    const roomId = patient.branchId === K ? 'room-k2' : 'room-m1';
    const visits: { id: string; startsAt: string; status: string }[] = [];
    if (patient.lastAppointmentAt) visits.push({ id: `appointment-last-${patient.id}`, startsAt: patient.lastAppointmentAt, status: 'COMPLETED' });
    if (patient.nextAppointmentAt) visits.push({ id: `appointment-next-${patient.id}`, startsAt: patient.nextAppointmentAt, status: 'PLANNED' });
    return visits.map((visit) => ({
      ...visit,
      branchId: patient.branchId,
      patientId: patient.id,
      doctorId,
      roomId,
      endsAt: new Date(Date.parse(visit.startsAt) + VISIT_MS).toISOString(),
    }));
  });
}

const BUSY_DAYS = ['2027-01-09', '2027-01-10', '2027-01-11', '2027-01-12', '2027-01-13', '2027-01-14', '2027-01-15'];

export function seedDemoScheduling(db: Db, extraAppointments: number): void {
  const company = DEMO_COMPANY.id;
  db.prepare('UPDATE companies SET sms_credits = 200 WHERE id = ?').run(company);
  const branch = db.prepare('UPDATE branches SET first_day_of_week = ?, opening_hours = ?, breaks = ? WHERE id = ?');
  for (const row of DEMO_BRANCH_HOURS) branch.run(row.firstDayOfWeek, JSON.stringify(row.openingHours), JSON.stringify(row.breaks), row.branchId);
  const room = db.prepare('INSERT INTO rooms (id, branch_id, name, position, color, is_disabled) VALUES (?, ?, ?, ?, ?, ?)');
  for (const branchId of [K, M]) {
    DEMO_ROOMS.filter((row) => row.branchId === branchId).forEach((row, position) =>
      room.run(row.id, row.branchId, row.name, position, row.color, row.isDisabled ? 1 : 0));
  }
  const holiday = db.prepare('INSERT INTO branch_holidays (id, branch_id, name, starts_on, ends_on) VALUES (?, ?, ?, ?, ?)');
  for (const row of DEMO_HOLIDAYS) holiday.run(row.id, row.branchId, row.name, row.startsOn, row.endsOn);
  const hours = db.prepare('INSERT INTO doctor_branch_hours (user_id, branch_id, working_hours, default_minutes) VALUES (?, ?, ?, ?)');
  for (const row of DEMO_DOCTOR_HOURS) hours.run(row.userId, row.branchId, row.workingHours && JSON.stringify(row.workingHours), row.defaultMinutes);
  const timeOff = db.prepare('INSERT INTO time_offs (id, user_id, starts_at, ends_at, note) VALUES (?, ?, ?, ?, ?)');
  for (const row of DEMO_TIME_OFF) timeOff.run(row.id, row.userId, row.startsAt, row.endsAt, row.note);

  const entry = db.prepare('INSERT INTO company_lists (id, company_id, kind, value, position, color) VALUES (?, ?, ?, ?, ?, ?)');
  DEMO_APPOINTMENT_TYPES.forEach((row, position) => entry.run(row.id, company, 'APPOINTMENT_TYPE', row.value, position, row.color));
  DEMO_CANCELLATION_REASONS.forEach((row, position) => entry.run(row.id, company, 'CANCELLATION_REASON', row.value, position, null));

  db.prepare(
    `INSERT INTO custom_fields (id, company_id, entity, name, type, options, is_required, position)
     VALUES ('custom-appointment-approval', ?, 'APPOINTMENT', 'Insurance approval number', 'TEXT', '[]', 0, 0)`,
  ).run(company);

  const insert = db.prepare(
    `INSERT INTO appointments (id, company_id, branch_id, patient_id, doctor_id, room_id, type_id, status, starts_at, ends_at,
       is_urgent, is_online, notify_sms, title, alert_note, series_id, rebooked_from_id, cancel_reason_id,
       confirmed_at, checked_in_at, started_at, completed_at, canceled_at, created_by, created_at, updated_at)
     VALUES (@id, @company, @branchId, @patientId, @doctorId, @roomId, @typeId, @status, @startsAt, @endsAt,
       @isUrgent, @isOnline, @notifySms, @title, @alertNote, @seriesId, @rebookedFromId, @cancelReasonId,
       @confirmedAt, @checkedInAt, @startedAt, @completedAt, @canceledAt, 'user-reception', @createdAt, @createdAt)`,
  );
  const write = (row: Omit<DemoAppointment, 'date' | 'from' | 'to'> & { startsAt: string; endsAt: string }) => {
    const reached = (...statuses: string[]) => (statuses.includes(row.status) ? row.startsAt : null);
    insert.run({
      company, typeId: null, title: null, alertNote: null, seriesId: null, rebookedFromId: null, cancelReasonId: null, ...row,
      isUrgent: row.isUrgent ? 1 : 0,
      isOnline: row.isOnline ? 1 : 0,
      notifySms: row.notifySms ? 1 : 0,
      confirmedAt: reached('CONFIRMED', 'CHECKEDIN', 'WAITING', 'INPROGRESS', 'COMPLETED'),
      checkedInAt: reached('CHECKEDIN', 'WAITING', 'INPROGRESS', 'COMPLETED'),
      startedAt: reached('INPROGRESS', 'COMPLETED'),
      completedAt: row.status === 'COMPLETED' ? row.endsAt : null,
      canceledAt: reached('CANCELED'),
      createdAt: row.startsAt < SEED_INSTANT ? row.startsAt : SEED_INSTANT,
    });
  };
  for (const { date, from, to, ...row } of DEMO_WEEK) write({ ...row, startsAt: at(date, from), endsAt: at(date, to) });
  for (const visit of recordedVisits()) write(visit);

  // A busy week for measuring the calendar: planned visits spread over Karrada's rooms and doctors, 09:00 to 17:00.
  const rooms = ['room-k1', 'room-k2', 'room-k3'];
  const patients = DEMO_PATIENTS.filter((patient) => !patient.isPending);
  for (let index = 0; index < extraAppointments; index++) {
    const day = BUSY_DAYS[index % BUSY_DAYS.length];
    const slot = Math.floor(index / BUSY_DAYS.length) % 32;
    const start = `${String(9 + Math.floor(slot / 4)).padStart(2, '0')}:${String((slot % 4) * 15).padStart(2, '0')}`;
    const startsAt = at(day, start);
    write({
      id: `appointment-bulk-${String(index + 1).padStart(4, '0')}`,
      branchId: K,
      patientId: patients[index % patients.length].id,
      doctorId: index % 2 === 0 ? SARA : HUDA,
      roomId: rooms[index % rooms.length],
      status: 'PLANNED',
      startsAt,
      endsAt: new Date(Date.parse(startsAt) + VISIT_MS).toISOString(),
    });
  }
}
