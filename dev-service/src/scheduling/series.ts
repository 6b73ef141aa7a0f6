import { Temporal } from 'temporal-polyfill';
import { instantOf, isoOf } from './zonedTime.js';

export const MAX_SERIES = 52;

export type RepeatRule =
  | { kind: 'NONE' }
  | { kind: 'EVERY_N_DAYS'; everyDays: number; count: number }
  | { kind: 'DATES'; dates: string[] };

export interface Occurrence {
  startsAt: string;
  endsAt: string;
}

/** Why a repeat rule was refused: the series is too long, or the rule itself is not valid. */
export type SeriesProblem = 'SERIES_TOO_LONG' | 'INVALID';

/**
 * Every appointment of a series, the first included: each starts at the first one's wall-clock time on its date in
 * the clinic's zone (so a daylight-saving change keeps the clock time) and lasts as long as the first.
 */
export function expandSeries(startsAt: string, endsAt: string, rule: RepeatRule, timeZone: string): Occurrence[] | SeriesProblem {
  const start = instantOf(startsAt).toZonedDateTimeISO(timeZone);
  const lengthMs = instantOf(endsAt).epochMilliseconds - start.epochMilliseconds;
  if (lengthMs <= 0) return 'INVALID';
  const first = start.toPlainDate();
  let dates: Temporal.PlainDate[];
  if (rule.kind === 'NONE') dates = [];
  else if (rule.kind === 'EVERY_N_DAYS') {
    const { everyDays, count } = rule;
    if (!Number.isInteger(count) || count > MAX_SERIES) return 'SERIES_TOO_LONG';
    if (!Number.isInteger(everyDays) || everyDays < 1 || everyDays > 365 || count < 2) return 'INVALID';
    dates = Array.from({ length: count - 1 }, (_, index) => first.add({ days: everyDays * (index + 1) }));
  } else {
    const parsed = new Map<string, Temporal.PlainDate>();
    for (const text of rule.dates) {
      let date: Temporal.PlainDate;
      try {
        if (!/^\d{4}-\d{2}-\d{2}$/.test(text)) return 'INVALID';
        date = Temporal.PlainDate.from(text, { overflow: 'reject' });
      } catch {
        return 'INVALID';
      }
      if (Temporal.PlainDate.compare(date, first) <= 0) return 'INVALID';
      parsed.set(date.toString(), date);
    }
    if (parsed.size === 0) return 'INVALID';
    dates = [...parsed.values()].sort(Temporal.PlainDate.compare);
  }
  if (dates.length + 1 > MAX_SERIES) return 'SERIES_TOO_LONG';
  const wallTime = start.toPlainTime();
  return [first, ...dates].map((date) => {
    const begins = date.toZonedDateTime({ timeZone, plainTime: wallTime }).toInstant();
    return { startsAt: isoOf(begins), endsAt: isoOf(Temporal.Instant.fromEpochMilliseconds(begins.epochMilliseconds + lengthMs)) };
  });
}
