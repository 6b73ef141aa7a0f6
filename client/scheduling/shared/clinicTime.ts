import { Temporal } from 'temporal-polyfill';
import type { CalendarDay } from '../../foundation/locale/dates/calendarDays';

// Wall-clock arithmetic in the clinic's time zone: what the calendar draws is the clinic's day, never the device's.

export const MINUTES_PER_DAY = 1440;

/** 0 for Sunday to 6 for Saturday. */
export type Weekday = 0 | 1 | 2 | 3 | 4 | 5 | 6;

/** An instant's clinic day and wall-clock minute. */
interface WallClock {
  readonly day: CalendarDay;
  readonly minute: number;
}

// The grid reads the same instants again and again (a week of 500 visits, every redraw); working a zone out is the
// costly part, so answers are kept, a bounded number of them.
const MAX_KEPT = 20_000;
const kept = new Map<string, WallClock>();

function wallClock(instant: string, timeZone: string): WallClock {
  const key = `${timeZone}|${instant}`;
  const known = kept.get(key);
  if (known) return known;
  const at = Temporal.Instant.from(instant).toZonedDateTimeISO(timeZone);
  const clock = { day: at.toPlainDate().toString(), minute: at.hour * 60 + at.minute };
  if (kept.size >= MAX_KEPT) kept.clear();
  kept.set(key, clock);
  return clock;
}

/** The weekday of a calendar day. */
export function weekdayOf(day: CalendarDay): Weekday {
  return (Temporal.PlainDate.from(day).dayOfWeek % 7) as Weekday;
}

/** The clinic's calendar day of an instant. */
export function dayOfInstant(instant: string, timeZone: string): CalendarDay {
  return wallClock(instant, timeZone).day;
}

/**
 * The minute of an instant on a day's clock: 0 when the instant falls on an earlier day, 1440 when on a later one,
 * else its wall-clock minute.
 */
export function minuteOnDay(instant: string, day: CalendarDay, timeZone: string): number {
  const at = wallClock(instant, timeZone);
  // "YYYY-MM-DD" texts sort as the days do.
  if (at.day < day) return 0;
  if (at.day > day) return MINUTES_PER_DAY;
  return at.minute;
}

/** The instant of a wall-clock minute of a day (1440 is the start of the next day), as ISO text in UTC. */
export function instantAtMinute(day: CalendarDay, minute: number, timeZone: string): string {
  const date = Temporal.PlainDate.from(day).add({ days: Math.floor(minute / MINUTES_PER_DAY) });
  const rest = minute % MINUTES_PER_DAY;
  const at = date.toZonedDateTime({ timeZone, plainTime: Temporal.PlainTime.from({ hour: Math.floor(rest / 60), minute: rest % 60 }) });
  return new Date(at.epochMilliseconds).toISOString();
}

/** The start of the day in the zone (a day that starts with a daylight-saving gap starts when its clock does). */
export function startOfDay(day: CalendarDay, timeZone: string): string {
  return new Date(Temporal.PlainDate.from(day).toZonedDateTime({ timeZone }).epochMilliseconds).toISOString();
}

/** The instant `minutes` after another. */
export function addMinutes(instant: string, minutes: number): string {
  return new Date(Date.parse(instant) + minutes * 60_000).toISOString();
}

/** Whole minutes from one instant to another, rounded. */
export function minutesBetween(from: string, to: string): number {
  return Math.round((Date.parse(to) - Date.parse(from)) / 60_000);
}
