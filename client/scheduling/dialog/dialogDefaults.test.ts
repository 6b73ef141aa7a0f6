import { describe, expect, it } from 'vitest';
import type { ScheduleDoctor } from '../shared/schedule';
import { timeProblem, wallInstant } from './appointmentForm';
import { dialogDefaults, type DefaultsSource } from './dialogDefaults';
import { endKeepingLength, followDoctor } from './followChanges';

const ZONE = 'Asia/Baghdad';
const TODAY = '2026-12-18';
const doctor = (id: string, minutes: number | null): ScheduleDoctor => ({ id, name: id, workingHours: null, defaultAppointmentMinutes: minutes, timeOff: [] });
const HUDA = doctor('huda', 30);
const SAMI = doctor('sami', 45);
// Each doctor's first free start today: Huda at 10:00, Sami at 11:00 (Baghdad).
const FREE: Record<string, string> = { huda: '2026-12-18T07:00:00.000Z', sami: '2026-12-18T08:00:00.000Z' };

const source = (fields: Partial<DefaultsSource>): DefaultsSource => ({
  mode: 'create',
  init: {},
  appointment: null,
  doctors: [HUDA, SAMI],
  meId: 'me',
  timeZone: ZONE,
  today: TODAY,
  slotMinutes: 15,
  initialStatus: 'PLANNED',
  firstFree: (each) => FREE[each.id] ?? null,
  ...fields,
});

const canceled = {
  startsAt: '2026-12-10T06:00:00.000Z',
  endsAt: '2026-12-10T06:45:00.000Z',
  status: 'CANCELED' as const,
  doctorId: 'sami',
  assistants: [{ id: 'nour' }, { id: 'sami' }],
  roomId: 'room-1',
  patientId: 'patient-1',
  isUrgent: true,
  isOnline: false,
  notifySms: false,
  notifyWhatsapp: false,
  title: 'Crown',
};

describe('the dialog’s opening values', () => {
  it.each([
    {
      case: 'today with the only doctor fills the first free slot and the doctor’s length',
      given: source({ doctors: [HUDA] }),
      expected: { doctorId: 'huda', date: TODAY, startTime: '10:00', endTime: '10:30' },
      automatic: true,
    },
    {
      case: 'the signed-in doctor among several',
      given: source({ meId: 'sami' }),
      expected: { doctorId: 'sami', startTime: '11:00', endTime: '11:45' },
      automatic: true,
    },
    {
      case: 'no doctor to guess leaves the times empty',
      given: source({}),
      expected: { doctorId: '', startTime: '', endTime: '' },
      automatic: false,
    },
    {
      case: 'a slot without an end ends after the doctor’s length',
      given: source({ init: { startsAt: '2026-12-21T06:00:00.000Z', doctorId: 'sami', roomId: 'room-2' } }),
      expected: { doctorId: 'sami', roomId: 'room-2', date: '2026-12-21', startTime: '09:00', endTime: '09:45' },
      automatic: false,
    },
    {
      case: 'a rebook keeps the old visit but not its times or status, nor its doctor among the assistants',
      given: source({ mode: 'rebook', init: { rebookFromId: 'old' }, appointment: canceled }),
      expected: { doctorId: 'sami', assistantIds: ['nour'], patientId: 'patient-1', date: '2026-12-10', startTime: '', endTime: '', status: 'PLANNED', title: 'Crown', isUrgent: true, notifySms: false },
      automatic: false,
    },
  ])('$case', ({ given, expected, automatic }) => {
    const { draft, startIsAutomatic } = dialogDefaults(given);
    expect(draft).toMatchObject(expected);
    expect(startIsAutomatic).toBe(automatic);
  });
});

describe('times following the desk', () => {
  const draft = { ...dialogDefaults(source({ doctors: [HUDA] })).draft, doctorId: 'sami', assistantIds: ['sami', 'nour'] };
  const context = { endTyped: false, timeZone: ZONE, today: TODAY, slotMinutes: 15, firstFree: (each: ScheduleDoctor) => FREE[each.id] ?? null };

  it.each([
    { case: 'a filled start moves to the new doctor’s first free slot', automatic: true, endTyped: false, expected: { startTime: '11:00', endTime: '11:45' } },
    { case: 'a typed start stays and the end takes the new length', automatic: false, endTyped: false, expected: { endTime: '10:45' } },
    { case: 'a typed end stays', automatic: false, endTyped: true, expected: {} },
  ])('$case', ({ automatic, endTyped, expected }) => {
    expect(followDoctor(draft, SAMI, { ...context, startIsAutomatic: automatic, endTyped })).toEqual({ assistantIds: ['nour'], ...expected });
  });

  it('keeps the length when the start moves', () => {
    expect(endKeepingLength({ date: TODAY, startTime: '10:00', endTime: '10:40' }, '13:30', ZONE)).toBe('14:10');
    expect(endKeepingLength({ date: TODAY, startTime: '', endTime: '10:40' }, '13:30', ZONE)).toBeNull();
  });
});

describe('the times’ checks', () => {
  it.each([
    { startTime: '09:00', endTime: '09:30', problem: null },
    { startTime: '09:00:30', endTime: '21:00:30', problem: null },
    { startTime: '', endTime: '09:30', problem: ['startTime', 'appointments.dialog.errors.start'] },
    { startTime: '25:00', endTime: '09:30', problem: ['startTime', 'appointments.dialog.errors.start'] },
    { startTime: '09:00', endTime: '', problem: ['endTime', 'appointments.dialog.errors.endMissing'] },
    { startTime: '09:00', endTime: '21:01', problem: ['endTime', 'appointments.dialog.errors.tooLong'] },
    { startTime: '09:00', endTime: '09:00', problem: ['endTime', 'appointments.dialog.errors.endBeforeStart'] },
    { startTime: '09:00', endTime: '9:3', problem: ['endTime', 'appointments.dialog.errors.endBeforeStart'] },
  ])('$startTime to $endTime', ({ startTime, endTime, problem }) => {
    const found = timeProblem({ date: '2026-12-21', startTime, endTime }, ZONE);
    expect(found && [found.field, found.message]).toEqual(problem);
  });

  it('reads wall time in the clinic’s zone and refuses an impossible date', () => {
    expect(wallInstant('2026-12-21', '09:00', ZONE)).toBe('2026-12-21T06:00:00.000Z');
    expect(wallInstant('2026-03-08', '02:30', 'America/New_York')).toBe('2026-03-08T07:30:00.000Z');
    expect(wallInstant('2026-02-30', '09:00', ZONE)).toBeNull();
  });
});
