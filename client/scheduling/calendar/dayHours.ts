import type { CalendarDay } from '../../foundation/locale/dates/calendarDays';
import { weekdayOf } from '../shared/clinicTime';
import { holidayOn, type Schedule } from '../shared/schedule';
import { hasOpeningHours, openPeriods } from '../shared/weeklyHours';

/** The day view header's hours of the day. */
export type DayHours =
  | { readonly kind: 'open'; readonly start: number; readonly end: number }
  | { readonly kind: 'closed' }
  | { readonly kind: 'holiday'; readonly name: string }
  | { readonly kind: 'notSet' };

/** From the earliest opening to the latest closing of the day, or why there are none. */
export function dayHours(schedule: Pick<Schedule, 'holidays' | 'openingHours'>, day: CalendarDay): DayHours {
  const holiday = holidayOn(schedule.holidays, day);
  if (holiday) return { kind: 'holiday', name: holiday.name };
  if (!hasOpeningHours(schedule.openingHours)) return { kind: 'notSet' };
  const periods = openPeriods(schedule.openingHours, weekdayOf(day));
  if (periods.length === 0) return { kind: 'closed' };
  return { kind: 'open', start: Math.min(...periods.map((each) => each.open)), end: Math.max(...periods.map((each) => each.close)) };
}
