import { Temporal } from 'temporal-polyfill';

/** A calendar date (yyyy-MM-dd) in the page's locale; no time zone can move it to another day. */
export function formatPlainDate(localeTag: string, date: string, style: 'medium' | 'long' = 'medium'): string {
  const { year, month, day } = Temporal.PlainDate.from(date);
  return new Intl.DateTimeFormat(localeTag, { dateStyle: style, timeZone: 'UTC' }).format(Date.UTC(year, month - 1, day));
}

/** A birthday whose year is not known: month and day only. */
export function formatMonthDay(localeTag: string, month: number, day: number): string {
  return new Intl.DateTimeFormat(localeTag, { month: 'long', day: 'numeric', timeZone: 'UTC' }).format(Date.UTC(2000, month - 1, day));
}

/** Whether a calendar date lies before today in the clinic's zone. */
export function isBeforeToday(date: string, timeZone: string, now: Temporal.Instant = Temporal.Now.instant()): boolean {
  return Temporal.PlainDate.compare(Temporal.PlainDate.from(date), now.toZonedDateTimeISO(timeZone).toPlainDate()) < 0;
}
