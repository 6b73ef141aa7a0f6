import { Temporal } from 'temporal-polyfill';
import type { CalendarDay } from '../../foundation/locale/dates/calendarDays';
import { formatTag } from '../../foundation/locale/numbers/formatTag';
import type { Language } from '../../foundation/i18n/languages';

// Day and range titles of the calendar, formatted in UTC so a day never shifts with the device's zone.

function utc(day: CalendarDay): number {
  const date = Temporal.PlainDate.from(day);
  return Date.UTC(date.year, date.month - 1, date.day);
}

function format(locale: Language, options: Intl.DateTimeFormatOptions) {
  return new Intl.DateTimeFormat(formatTag(locale), { ...options, timeZone: 'UTC' });
}

const clean = (text: string) => text.replace(/[\u00a0\u202f]/g, ' ');

/** "Sun 13": a week column's heading. */
export function shortDayLabel(day: CalendarDay, locale: Language): string {
  return clean(format(locale, { weekday: 'short', day: 'numeric' }).format(utc(day)));
}

/** The short weekday names of a week that starts on `weekStart`. */
export function weekdayNames(weekStart: number, locale: Language): string[] {
  const sunday = Date.UTC(2026, 0, 4);
  return Array.from({ length: 7 }, (_, index) => clean(format(locale, { weekday: 'short' }).format(sunday + ((weekStart + index) % 7) * 86_400_000)));
}

/** The header's title: a day's full date, a month and year, or the short range of the days shown. */
export function rangeTitle(view: 'day' | 'week' | 'month' | 'agenda', days: readonly CalendarDay[], anchor: CalendarDay, locale: Language): string {
  if (view === 'day') return clean(format(locale, { dateStyle: 'full' }).format(utc(anchor)));
  if (view === 'month') return clean(format(locale, { month: 'long', year: 'numeric' }).format(utc(anchor)));
  return clean(format(locale, { dateStyle: 'medium' }).formatRange(utc(days[0]!), utc(days[days.length - 1]!)));
}
