import { addDays, compareDays } from '../../locale/dates/calendarDays';
import { dayParts, isoDay } from './dateText';

export interface DayRange {
  /** First day, "YYYY-MM-DD". */
  readonly start: string;
  /** Last day, "YYYY-MM-DD", never before the start. */
  readonly end: string;
}

export const QUICK_RANGES = [
  'today',
  'yesterday',
  'last7Days',
  'last30Days',
  'thisMonth',
  'lastMonth',
  'thisQuarter',
  'yearToDate',
] as const;
export type QuickRange = (typeof QUICK_RANGES)[number];

/** The days a quick range covers, counted from today's calendar day. */
export function quickRange(kind: QuickRange, today: string): DayRange {
  const { year, month } = dayParts(today);
  const firstOfMonth = isoDay(year, month, 1);
  switch (kind) {
    case 'today':
      return { start: today, end: today };
    case 'yesterday': {
      const yesterday = addDays(today, -1);
      return { start: yesterday, end: yesterday };
    }
    case 'last7Days':
      return { start: addDays(today, -6), end: today };
    case 'last30Days':
      return { start: addDays(today, -29), end: today };
    case 'thisMonth':
      return { start: firstOfMonth, end: today };
    case 'lastMonth': {
      const end = addDays(firstOfMonth, -1);
      const previous = dayParts(end);
      return { start: isoDay(previous.year, previous.month, 1), end };
    }
    case 'thisQuarter':
      return { start: isoDay(year, month - ((month - 1) % 3), 1), end: today };
    case 'yearToDate':
      return { start: isoDay(year, 1, 1), end: today };
  }
}

/** Two picked days as a range: picked in reverse order, they swap. */
export function orderedRange(first: string, second: string): DayRange {
  return compareDays(first, second) <= 0 ? { start: first, end: second } : { start: second, end: first };
}

/** How many calendar days a range covers, both ends included. */
export function rangeLength({ start, end }: DayRange): number {
  const toTime = (day: string) => {
    const { year, month, day: date } = dayParts(day);
    return Date.UTC(year, month - 1, date);
  };
  return Math.round((toTime(end) - toTime(start)) / 86_400_000) + 1;
}
