import type { CalendarDay } from '../../foundation/locale/dates/calendarDays';
import { shadingBands } from '../calendar/shadingBands';
import { dayOfInstant, instantAtMinute, MINUTES_PER_DAY, minuteOnDay } from '../shared/clinicTime';
import { isInactiveStatus } from '../shared/appointmentStatus';
import type { Schedule, ScheduledAppointment, ScheduleDoctor } from '../shared/schedule';

/**
 * The first start from now, on the slot grid, where the doctor's usual length fits before midnight without touching
 * their shaded time or their active visits of the day; null when the day has none. Reads only what it is given, so
 * the dialog can fill it without asking the network.
 */
export function firstFreeSlot(
  schedule: Pick<Schedule, 'holidays' | 'openingHours' | 'breaks' | 'timeZone' | 'slotMinutes'>,
  doctor: ScheduleDoctor,
  day: CalendarDay,
  nowMinute: number,
  appointments: readonly ScheduledAppointment[],
): string | null {
  const slot = Math.max(1, schedule.slotMinutes);
  const length = doctor.defaultAppointmentMinutes ?? slot;
  const blocked = shadingBands(schedule, day, { start: 0, end: MINUTES_PER_DAY }, doctor).map((band) => [band.start, band.end] as const);
  for (const appointment of appointments) {
    if (appointment.doctorId !== doctor.id || isInactiveStatus(appointment.status)) continue;
    if (dayOfInstant(appointment.startsAt, schedule.timeZone) > day || dayOfInstant(appointment.endsAt, schedule.timeZone) < day) continue;
    blocked.push([minuteOnDay(appointment.startsAt, day, schedule.timeZone), minuteOnDay(appointment.endsAt, day, schedule.timeZone)]);
  }
  for (let start = Math.ceil(nowMinute / slot) * slot; start + length <= MINUTES_PER_DAY; start += slot) {
    if (!blocked.some(([from, to]) => start < to && start + length > from)) return instantAtMinute(day, start, schedule.timeZone);
  }
  return null;
}
