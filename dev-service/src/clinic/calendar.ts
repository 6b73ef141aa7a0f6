import { Temporal } from 'temporal-polyfill';
import type { Clock } from '../clock.js';
import type { Db } from '../db/database.js';
import { clinicSettings } from './settings.js';

/** Today in the clinic's time zone. */
export function clinicToday(db: Db, clock: Clock, companyId: string): Temporal.PlainDate {
  return clinicDay(clinicSettings(db, companyId).timeZone, clock.now());
}

/** The day an instant falls on in a time zone. */
export function clinicDay(timeZone: string, epochMs: number): Temporal.PlainDate {
  return Temporal.Instant.fromEpochMilliseconds(epochMs).toZonedDateTimeISO(timeZone).toPlainDate();
}

/** The days of the week (Sunday to Saturday) that holds the given day. */
export function weekOf(day: Temporal.PlainDate): Temporal.PlainDate[] {
  const sunday = day.subtract({ days: day.dayOfWeek % 7 });
  return Array.from({ length: 7 }, (_, index) => sunday.add({ days: index }));
}

/** A date-only text (yyyy-MM-dd) that names a real day, or null. */
export function parseDay(text: string): Temporal.PlainDate | null {
  if (!/^\d{4}-\d{2}-\d{2}$/.test(text)) return null;
  try {
    return Temporal.PlainDate.from(text, { overflow: 'reject' });
  } catch {
    return null;
  }
}

/** An ISO instant with its offset, as the service stores instants (UTC with milliseconds), or null. */
export function parseInstant(text: string): string | null {
  try {
    return new Date(Temporal.Instant.from(text).epochMilliseconds).toISOString();
  } catch {
    return null;
  }
}
