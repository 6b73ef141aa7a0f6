import { Temporal } from 'temporal-polyfill';
import { formatTag } from '../numbers/formatTag';
import type { Language } from '../../i18n/languages';

/** A calendar day "YYYY-MM-DD". */
export type CalendarDay = string;

const DAY_SHAPE = /^\d{4}-\d{2}-\d{2}$/;

/** A "YYYY-MM-DD" text that names a real day, as a plain date; anything else is a programming error. */
function plainDate(day: CalendarDay): Temporal.PlainDate {
  if (!DAY_SHAPE.test(day)) throw new RangeError(`Not a calendar day: ${JSON.stringify(day)}`);
  return Temporal.PlainDate.from(day, { overflow: 'reject' });
}

function toInstant(instant: string | Date): Temporal.Instant {
  const milliseconds = instant instanceof Date ? instant.getTime() : Date.parse(instant);
  if (Number.isNaN(milliseconds)) throw new RangeError(`Not an instant: ${JSON.stringify(String(instant))}`);
  return Temporal.Instant.fromEpochMilliseconds(milliseconds);
}

/** The calendar day of the instant (now by default) in the time zone. */
export function todayInZone(timeZone: string, instant: string | Date = new Date()): CalendarDay {
  return toInstant(instant).toZonedDateTimeISO(timeZone).toPlainDate().toString();
}

/**
 * The instant of a wall-clock time on a day in a time zone, as ISO text in UTC with milliseconds.
 * A time that a daylight-saving change skips moves forward by the length of the gap (02:30 on a spring-forward
 * night with a one-hour gap is 03:30); a time that happens twice takes the earlier of the two instants.
 */
export function zonedDateTimeToIso(day: CalendarDay, hours: number, minutes: number, timeZone: string): string {
  const zoned = plainDate(day)
    .toPlainDateTime(Temporal.PlainTime.from({ hour: hours, minute: minutes }, { overflow: 'reject' }))
    .toZonedDateTime(timeZone, { disambiguation: 'compatible' });
  return new Date(zoned.epochMilliseconds).toISOString();
}

const dayLabelFormats = new Map<Language, Intl.DateTimeFormat>();

/** The medium date text of a calendar day; formatted in UTC so the day never shifts with the device's zone. */
export function dayLabel(day: CalendarDay, locale: Language): string {
  let format = dayLabelFormats.get(locale);
  if (!format) {
    format = new Intl.DateTimeFormat(formatTag(locale), { dateStyle: 'medium', timeZone: 'UTC' });
    dayLabelFormats.set(locale, format);
  }
  const date = plainDate(day);
  return format.format(Date.UTC(date.year, date.month - 1, date.day)).replace(/[\u00a0\u202f]/g, ' ');
}

/** The day `count` days after (or before, when negative) the given day. */
export function addDays(day: CalendarDay, count: number): CalendarDay {
  return plainDate(day).add({ days: count }).toString();
}

/** Negative, zero or positive as day a is before, the same as, or after day b. */
export function compareDays(a: CalendarDay, b: CalendarDay): number {
  return Temporal.PlainDate.compare(plainDate(a), plainDate(b));
}
