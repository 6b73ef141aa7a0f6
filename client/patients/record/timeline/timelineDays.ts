import { Temporal } from 'temporal-polyfill';

export type DayRelation = 'today' | 'yesterday' | 'earlier';

export interface TimelineDay<T> {
  /** The calendar day in the clinic's zone, yyyy-MM-dd. */
  readonly day: string;
  readonly relation: DayRelation;
  readonly entries: readonly T[];
}

const dayOf = (instant: string, timeZone: string) =>
  Temporal.Instant.from(instant).toZonedDateTimeISO(timeZone).toPlainDate();

/** Entries (newest first) grouped by their calendar day in the clinic's zone, keeping their order. */
export function timelineDays<T extends { readonly occurredAt: string }>(
  entries: readonly T[],
  timeZone: string,
  now: Temporal.Instant,
): TimelineDay<T>[] {
  const today = now.toZonedDateTimeISO(timeZone).toPlainDate();
  const yesterday = today.subtract({ days: 1 });
  const days = new Map<string, T[]>();
  for (const entry of entries) {
    const day = dayOf(entry.occurredAt, timeZone).toString();
    const list = days.get(day) ?? [];
    list.push(entry);
    days.set(day, list);
  }
  return [...days].map(([day, list]) => ({
    day,
    relation: day === today.toString() ? 'today' : day === yesterday.toString() ? 'yesterday' : 'earlier',
    entries: list,
  }));
}

export type RowTime =
  | { readonly kind: 'now' }
  | { readonly kind: 'minutes'; readonly count: number }
  | { readonly kind: 'hours'; readonly count: number }
  | { readonly kind: 'clock' };

const RELATIVE_LIMIT_MS = 12 * 60 * 60 * 1000;

/** How a row gives its time: relative for rows of today under 12 hours old, else the clock time. */
export function rowTime(occurredAt: string, timeZone: string, now: Temporal.Instant): RowTime {
  const at = Temporal.Instant.from(occurredAt);
  const age = now.epochMilliseconds - at.epochMilliseconds;
  const sameDay = Temporal.PlainDate.compare(dayOf(occurredAt, timeZone), now.toZonedDateTimeISO(timeZone).toPlainDate()) === 0;
  if (!sameDay || age < 0 || age >= RELATIVE_LIMIT_MS) return { kind: 'clock' };
  if (age < 60_000) return { kind: 'now' };
  if (age < 3_600_000) return { kind: 'minutes', count: Math.floor(age / 60_000) };
  return { kind: 'hours', count: Math.floor(age / 3_600_000) };
}
