import { Temporal } from 'temporal-polyfill';
import type { CalendarDay } from '../../foundation/locale/dates/calendarDays';
import { dayOfInstant, weekdayOf } from '../shared/clinicTime';
import { holidayOn, type Schedule } from '../shared/schedule';

export const MONTH_CELL_VISITS = 3;

export interface MonthCell<A> {
  readonly day: CalendarDay;
  readonly dayNumber: number;
  /** The holiday's name when one covers the day. */
  readonly holiday?: string;
  /** Outside the month, a holiday, or a weekday the branch is closed. */
  readonly muted: boolean;
  /** The first visits by start. */
  readonly shown: readonly A[];
  /** How many more visits the day has ("+{count} more"). */
  readonly more: number;
}

/** The month grid's cells: each day's first three visits, the count of the rest, and whether it is drawn muted. */
export function monthCells<A extends { readonly startsAt: string }>(
  days: readonly CalendarDay[],
  month: CalendarDay,
  schedule: Pick<Schedule, 'holidays' | 'openingHours' | 'timeZone'>,
  appointments: readonly A[],
): MonthCell<A>[] {
  const byDay = new Map<CalendarDay, A[]>();
  for (const appointment of [...appointments].sort((a, b) => Date.parse(a.startsAt) - Date.parse(b.startsAt))) {
    const day = dayOfInstant(appointment.startsAt, schedule.timeZone);
    const list = byDay.get(day);
    if (list) list.push(appointment);
    else byDay.set(day, [appointment]);
  }
  const shownMonth = Temporal.PlainDate.from(month).toPlainYearMonth();
  return days.map((day) => {
    const date = Temporal.PlainDate.from(day);
    const holiday = holidayOn(schedule.holidays, day)?.name;
    const closed = schedule.openingHours[weekdayOf(day)]?.length === 0;
    const outside = !date.toPlainYearMonth().equals(shownMonth);
    const visits = byDay.get(day) ?? [];
    return {
      day,
      dayNumber: date.day,
      ...(holiday === undefined ? {} : { holiday }),
      muted: outside || holiday !== undefined || closed,
      shown: visits.slice(0, MONTH_CELL_VISITS),
      more: Math.max(0, visits.length - MONTH_CELL_VISITS),
    };
  });
}
