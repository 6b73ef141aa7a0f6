import { Temporal } from 'temporal-polyfill';
import type { CalendarDay } from '../../foundation/locale/dates/calendarDays';

// A series of visits: every occurrence at the first one's wall-clock time in the clinic's zone (so a daylight-saving
// change keeps the clock time) and with its length. The service expands a series by the same rule.

export const MOST_IN_SERIES = 52;
const MOST_EVERY_DAYS = 365;

export type RepeatRule =
  | { readonly kind: 'NONE' }
  | { readonly kind: 'EVERY_N_DAYS'; readonly everyDays: number; readonly count: number }
  | { readonly kind: 'DATES'; readonly dates: readonly CalendarDay[] };

export interface Occurrence {
  readonly startsAt: string;
  readonly endsAt: string;
}

/** Why a series cannot be booked: no positive length, more than 52 visits, a date not after the first, or a bad step. */
export type SeriesRefusal = 'length' | 'tooMany' | 'dateNotAfterFirst' | 'invalid';

export type SeriesResult = { readonly ok: true; readonly occurrences: readonly Occurrence[] } | { readonly ok: false; readonly refusal: SeriesRefusal };

function furtherDates(first: Temporal.PlainDate, rule: RepeatRule): Temporal.PlainDate[] | SeriesRefusal {
  switch (rule.kind) {
    case 'NONE':
      return [];
    case 'EVERY_N_DAYS': {
      if (rule.count > MOST_IN_SERIES) return 'tooMany';
      if (!Number.isInteger(rule.everyDays) || rule.everyDays < 1 || rule.everyDays > MOST_EVERY_DAYS) return 'invalid';
      if (!Number.isInteger(rule.count) || rule.count < 2) return 'invalid';
      return Array.from({ length: rule.count - 1 }, (_, index) => first.add({ days: (index + 1) * rule.everyDays }));
    }
    case 'DATES': {
      if (rule.dates.length === 0) return 'invalid';
      const dates = [...new Set(rule.dates)].map((day) => Temporal.PlainDate.from(day)).sort(Temporal.PlainDate.compare);
      if (dates.some((date) => Temporal.PlainDate.compare(date, first) <= 0)) return 'dateNotAfterFirst';
      if (dates.length + 1 > MOST_IN_SERIES) return 'tooMany';
      return dates;
    }
  }
}

/** Every visit of the series, the first included, or why it is refused. */
export function expandSeries(startsAt: string, endsAt: string, rule: RepeatRule, timeZone: string): SeriesResult {
  const length = Date.parse(endsAt) - Date.parse(startsAt);
  if (!(length > 0)) return { ok: false, refusal: 'length' };
  const start = Temporal.Instant.from(startsAt).toZonedDateTimeISO(timeZone);
  const further = furtherDates(start.toPlainDate(), rule);
  if (typeof further === 'string') return { ok: false, refusal: further };
  const occurrences = [start.toPlainDate(), ...further].map((date) => {
    const at = date.toZonedDateTime({ timeZone, plainTime: start.toPlainTime() }).epochMilliseconds;
    return { startsAt: new Date(at).toISOString(), endsAt: new Date(at + length).toISOString() };
  });
  return { ok: true, occurrences };
}
