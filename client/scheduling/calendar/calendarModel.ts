import type { BranchCalendarQuery, CalendarAppointmentFragment } from '../../src/gql/graphql';
import type { Schedule, ScheduledAppointment } from '../shared/schedule';
import { readWeeklyHours } from '../shared/weeklyHours';

// The branch calendar and appointments as the service sends them, turned once into what the calendar's rules read.

export type CalendarVisit = CalendarAppointmentFragment & ScheduledAppointment;

export function scheduleOf(calendar: BranchCalendarQuery['branchCalendar']): Schedule {
  return {
    timeZone: calendar.timeZone,
    slotMinutes: Math.max(1, calendar.slotMinutes),
    firstDayOfWeek: calendar.firstDayOfWeek,
    openingHours: readWeeklyHours(calendar.openingHours),
    breaks: readWeeklyHours(calendar.breaks),
    holidays: calendar.holidays,
    rooms: calendar.rooms,
    doctors: calendar.doctors.map((doctor) => ({
      id: doctor.user.id,
      name: doctor.user.name,
      workingHours: doctor.workingHours === null || doctor.workingHours === undefined ? null : readWeeklyHours(doctor.workingHours),
      defaultAppointmentMinutes: doctor.defaultAppointmentMinutes,
      timeOff: doctor.timeOff,
    })),
  };
}

export function visitsOf(items: readonly CalendarAppointmentFragment[]): CalendarVisit[] {
  return items.map((item) => ({ ...item, doctorName: item.doctor.name }));
}
