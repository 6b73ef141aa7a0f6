import { formattingTag, type Language } from '../../i18n/languages';
import type { Weekday } from './calendarGrid';

const captions = new Map<Language, Intl.DateTimeFormat>();
const weekdays = new Map<string, Intl.DateTimeFormat>();

/** "February 2024" in the language, Latin digits. */
export function monthCaption(year: number, month: number, locale: Language): string {
  let format = captions.get(locale);
  if (!format) {
    format = new Intl.DateTimeFormat(formattingTag(locale), { month: 'long', year: 'numeric', timeZone: 'UTC' });
    captions.set(locale, format);
  }
  return format.format(Date.UTC(year, month - 1, 1));
}

/** A weekday's name in the language; 7 January 2024 was a Sunday. */
export function weekdayName(weekday: Weekday, locale: Language, style: 'narrow' | 'short' | 'long'): string {
  const key = `${locale}:${style}`;
  let format = weekdays.get(key);
  if (!format) {
    format = new Intl.DateTimeFormat(formattingTag(locale), { weekday: style, timeZone: 'UTC' });
    weekdays.set(key, format);
  }
  return format.format(Date.UTC(2024, 0, 7 + weekday));
}

/** A weekday as a column heading: short in English; in Arabic, whose short names are the full ones, its letter. */
export function weekdayHeading(weekday: Weekday, locale: Language): string {
  return weekdayName(weekday, locale, locale === 'ar' ? 'narrow' : 'short');
}
