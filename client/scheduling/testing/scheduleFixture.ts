import { instantAtMinute } from '../shared/clinicTime';
import type { Schedule, ScheduledAppointment, ScheduleDoctor } from '../shared/schedule';
import type { AppointmentStatus } from '../shared/appointmentStatus';
import { readWeeklyHours } from '../shared/weeklyHours';

// A small branch for the calendar's rule tables, in Baghdad (UTC+3 all year). 2026-12-13 is a Sunday.

export const ZONE = 'Asia/Baghdad';

export function schedule(overrides: Partial<Schedule> = {}): Schedule {
  return {
    timeZone: ZONE,
    slotMinutes: 15,
    firstDayOfWeek: 0,
    openingHours: {},
    breaks: {},
    holidays: [],
    rooms: [],
    doctors: [],
    ...overrides,
  };
}

export function hours(json: Record<string, [string, string][]>) {
  return readWeeklyHours(Object.fromEntries(Object.entries(json).map(([day, periods]) => [day, periods.map(([open, close]) => ({ open, close }))])));
}

export function doctor(id: string, overrides: Partial<ScheduleDoctor> = {}): ScheduleDoctor {
  return { id, name: `Dr ${id}`, workingHours: null, defaultAppointmentMinutes: null, timeOff: [], ...overrides };
}

/** "HH:MM" on a day as an instant in the fixture's zone. */
export function at(day: string, clock: string): string {
  const [hour, minute] = clock.split(':').map(Number);
  return instantAtMinute(day, hour! * 60 + minute!, ZONE);
}

let nextId = 0;

export function visit(day: string, from: string, to: string, overrides: Partial<ScheduledAppointment> & { endDay?: string } = {}): ScheduledAppointment {
  const { endDay, ...rest } = overrides;
  nextId += 1;
  return {
    id: `visit-${nextId}`,
    status: 'PLANNED' as AppointmentStatus,
    startsAt: at(day, from),
    endsAt: at(endDay ?? day, to),
    doctorId: 'a',
    doctorName: 'Dr a',
    roomId: null,
    ...rest,
  };
}
