import type { CalendarDay } from '../../foundation/locale/dates/calendarDays';
import { instantAtMinute, weekdayOf } from '../shared/clinicTime';
import type { ScheduleDoctor } from '../shared/schedule';
import { workingPeriods } from '../shared/weeklyHours';

/** Whether the doctor works at that minute of the day: inside their working hours (when set) and not on time off. */
export function isDoctorAvailable(doctor: ScheduleDoctor, day: CalendarDay, minute: number, timeZone: string): boolean {
  const working = workingPeriods(doctor.workingHours, weekdayOf(day));
  if (working !== null && !working.some((period) => period.open <= minute && minute < period.close)) return false;
  const at = Date.parse(instantAtMinute(day, minute, timeZone));
  return !doctor.timeOff.some((off) => Date.parse(off.startsAt) <= at && at < Date.parse(off.endsAt));
}
