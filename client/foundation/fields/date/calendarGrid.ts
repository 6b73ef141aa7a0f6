import { addDays, compareDays } from '../../locale/dates/calendarDays';
import { dayParts, daysInMonth, isoDay, type DayBounds } from './dateText';

/** 0 is Sunday, 6 is Saturday. */
export type Weekday = 0 | 1 | 2 | 3 | 4 | 5 | 6;

export function weekdayOf(day: string): Weekday {
  const { year, month, day: date } = dayParts(day);
  const utc = new Date(0);
  utc.setUTCFullYear(year, month - 1, date);
  return utc.getUTCDay() as Weekday;
}

/** The same day of the month a number of months away, kept inside the shorter month (31 Jan + 1 month = 28/29 Feb). */
export function addMonths(day: string, months: number): string {
  const { year, month, day: date } = dayParts(day);
  const index = year * 12 + (month - 1) + months;
  const [toYear, toMonth] = [Math.floor(index / 12), (index % 12) + 1];
  return isoDay(toYear, toMonth, Math.min(date, daysInMonth(toYear, toMonth)));
}

/** The month's days in rows of seven starting on the given weekday; null pads the days of other months. */
export function monthWeeks(year: number, month: number, weekStart: Weekday): (string | null)[][] {
  const first = isoDay(year, month, 1);
  const lead = (weekdayOf(first) - weekStart + 7) % 7;
  const cells: (string | null)[] = Array.from({ length: lead }, () => null);
  for (let date = 1; date <= daysInMonth(year, month); date++) cells.push(isoDay(year, month, date));
  while (cells.length % 7 !== 0) cells.push(null);
  const weeks: (string | null)[][] = [];
  for (let row = 0; row < cells.length; row += 7) weeks.push(cells.slice(row, row + 7));
  return weeks;
}

/** The weekdays in the order the calendar's columns show them. */
export function weekdayOrder(weekStart: Weekday): Weekday[] {
  return Array.from({ length: 7 }, (_, index) => ((weekStart + index) % 7) as Weekday);
}

export function isOutside(day: string, { min, max }: DayBounds): boolean {
  return (min !== undefined && compareDays(day, min) < 0) || (max !== undefined && compareDays(day, max) > 0);
}

/** Whether no day of a year lies inside the bounds. */
export function isYearOutside(year: number, { min, max }: DayBounds): boolean {
  return (min !== undefined && year < dayParts(min).year) || (max !== undefined && year > dayParts(max).year);
}

/** The chosen day (start only) or days (start to end) a calendar highlights. */
export interface CalendarSelection {
  readonly start?: string;
  readonly end?: string;
}

export function isSelected(day: string, { start, end }: CalendarSelection): boolean {
  if (start === undefined) return false;
  return compareDays(day, start) >= 0 && compareDays(day, end ?? start) <= 0;
}

export function clampDay(day: string, { min, max }: DayBounds): string {
  if (min !== undefined && compareDays(day, min) < 0) return min;
  if (max !== undefined && compareDays(day, max) > 0) return max;
  return day;
}

export interface CalendarKey {
  readonly key: string;
  readonly shiftKey?: boolean;
}

/**
 * Where a key moves the calendar's focus from a day, or null for a key the calendar does not handle. Left and right
 * follow the reading direction (in right-to-left pages the left arrow goes to the next day); Page Up / Page Down
 * move a month (with Shift a year); Home / End go to the start and end of the week.
 */
export function dayAfterKey(
  day: string,
  { key, shiftKey = false }: CalendarKey,
  dir: 'ltr' | 'rtl',
  weekStart: Weekday,
): string | null {
  const forward = dir === 'rtl' ? -1 : 1;
  switch (key) {
    case 'ArrowRight':
      return addDays(day, forward);
    case 'ArrowLeft':
      return addDays(day, -forward);
    case 'ArrowDown':
      return addDays(day, 7);
    case 'ArrowUp':
      return addDays(day, -7);
    case 'PageDown':
      return addMonths(day, shiftKey ? 12 : 1);
    case 'PageUp':
      return addMonths(day, shiftKey ? -12 : -1);
    case 'Home':
      return addDays(day, -((weekdayOf(day) - weekStart + 7) % 7));
    case 'End':
      return addDays(day, 6 - ((weekdayOf(day) - weekStart + 7) % 7));
    default:
      return null;
  }
}
