import type { CalendarDay } from '../../foundation/locale/dates/calendarDays';
import { dayOfInstant, MINUTES_PER_DAY, minuteOnDay, weekdayOf } from '../shared/clinicTime';
import { openPeriods, type WeeklyHours } from '../shared/weeklyHours';

/** The minutes of the day the grid draws, from `start` to `end`. */
export interface TimeWindow {
  readonly start: number;
  readonly end: number;
}

const WITHOUT_HOURS: TimeWindow = { start: 8 * 60, end: 20 * 60 };

/**
 * The hours the grid draws for the shown days: from the earliest opening or appointment start, down to its hour, to
 * the latest closing or appointment end, up to its hour. An appointment that ends on a later day reaches midnight.
 * With nothing open and nothing booked, 08:00 to 20:00.
 */
export function visibleWindow(
  days: readonly CalendarDay[],
  openingHours: WeeklyHours,
  appointments: readonly { readonly startsAt: string; readonly endsAt: string }[],
  timeZone: string,
): TimeWindow {
  const spans: [number, number][] = [];
  for (const day of days) for (const period of openPeriods(openingHours, weekdayOf(day))) spans.push([period.open, period.close]);
  for (const appointment of appointments) {
    const day = dayOfInstant(appointment.startsAt, timeZone);
    spans.push([minuteOnDay(appointment.startsAt, day, timeZone), minuteOnDay(appointment.endsAt, day, timeZone)]);
  }
  const filled = spans.filter(([start, end]) => end > start);
  if (filled.length === 0) return WITHOUT_HOURS;
  const earliest = Math.min(...filled.map(([start]) => start));
  const latest = Math.max(...filled.map(([, end]) => end));
  return { start: Math.max(0, Math.floor(earliest / 60) * 60), end: Math.min(MINUTES_PER_DAY, Math.ceil(latest / 60) * 60) };
}
