import { Temporal } from 'temporal-polyfill';

// Instants and the clinic's wall clock. Instants are stored as UTC ISO texts with milliseconds.

export function isoOf(instant: Temporal.Instant): string {
  return new Date(instant.epochMilliseconds).toISOString();
}

export function instantOf(iso: string): Temporal.Instant {
  return Temporal.Instant.from(iso);
}

/** The first instant of a day in the zone. */
export function startOfDay(day: Temporal.PlainDate, timeZone: string): Temporal.Instant {
  return day.toZonedDateTime({ timeZone }).toInstant();
}

/** The instant of a wall-clock minute of a day in the zone; minute 1440 is the start of the next day. */
export function instantAtMinute(day: Temporal.PlainDate, minute: number, timeZone: string): Temporal.Instant {
  if (minute >= 1440) return startOfDay(day.add({ days: 1 }), timeZone);
  const plainTime = new Temporal.PlainTime(Math.floor(minute / 60), minute % 60);
  return day.toZonedDateTime({ timeZone, plainTime }).toInstant();
}

/** One day's share of an interval: the day, the instants it covers and their wall-clock minutes (0 to 1440). */
export interface DayPart {
  day: Temporal.PlainDate;
  from: Temporal.Instant;
  to: Temporal.Instant;
  fromMinute: number;
  toMinute: number;
}

function wallMinute(instant: Temporal.Instant, timeZone: string): number {
  const zoned = instant.toZonedDateTimeISO(timeZone);
  return zoned.hour * 60 + zoned.minute;
}

/** Splits [from, to) into the zoned days it touches. */
export function dayParts(from: Temporal.Instant, to: Temporal.Instant, timeZone: string): DayPart[] {
  const parts: DayPart[] = [];
  let day = from.toZonedDateTimeISO(timeZone).toPlainDate();
  while (Temporal.Instant.compare(startOfDay(day, timeZone), to) < 0) {
    const dayStart = startOfDay(day, timeZone);
    const dayEnd = startOfDay(day.add({ days: 1 }), timeZone);
    const partFrom = Temporal.Instant.compare(from, dayStart) > 0 ? from : dayStart;
    const partTo = Temporal.Instant.compare(to, dayEnd) < 0 ? to : dayEnd;
    if (Temporal.Instant.compare(partFrom, partTo) < 0) {
      parts.push({
        day,
        from: partFrom,
        to: partTo,
        fromMinute: wallMinute(partFrom, timeZone),
        toMinute: Temporal.Instant.compare(partTo, dayEnd) === 0 ? 1440 : wallMinute(partTo, timeZone),
      });
    }
    day = day.add({ days: 1 });
  }
  return parts;
}
