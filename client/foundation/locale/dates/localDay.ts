import type { CalendarDay } from './calendarDays';

/** The device's own calendar day of a moment, "YYYY-MM-DD". */
export function localDay(now: Date): CalendarDay {
  const year = String(now.getFullYear()).padStart(4, '0');
  const month = String(now.getMonth() + 1).padStart(2, '0');
  const day = String(now.getDate()).padStart(2, '0');
  return `${year}-${month}-${day}`;
}

/** Milliseconds from the moment until one second after the next local midnight. */
export function untilAfterLocalMidnight(now: Date): number {
  const next = new Date(now.getFullYear(), now.getMonth(), now.getDate() + 1, 0, 0, 1);
  return Math.max(0, next.getTime() - now.getTime());
}
