import { z } from 'zod';
import { MINUTES_PER_DAY, type Weekday } from './clinicTime';

// Weekly hours as a branch stores them: opening hours, breaks and a doctor's working hours. Each weekday ("0" for
// Sunday to "6") has at most four periods "HH:MM"–"HH:MM" that do not overlap. What a missing weekday means depends
// on the use, so the reading functions below are named by use.

/** A period of one day in minutes, the close after the open. */
export interface Period {
  readonly open: number;
  readonly close: number;
}

/** The periods by weekday; a weekday that is not there was not written. */
export type WeeklyHours = Readonly<Partial<Record<Weekday, readonly Period[]>>>;

const CLOCK = /^(?:[01]\d|2[0-3]):[0-5]\d$/;
const clock = z.string().regex(CLOCK).transform((text) => Number(text.slice(0, 2)) * 60 + Number(text.slice(3)));
const period = z.object({ open: clock, close: clock }).refine((value) => value.open < value.close);
const day = z
  .array(period)
  .max(4)
  .refine((periods) => {
    const sorted = [...periods].sort((a, b) => a.open - b.open);
    return sorted.every((each, index) => index === 0 || sorted[index - 1]!.close <= each.open);
  });
const weekly = z.partialRecord(z.enum(['0', '1', '2', '3', '4', '5', '6']), day);

/** Weekly hours from the stored value (an object or its JSON text); a value that breaks the format reads as empty. */
export function readWeeklyHours(value: unknown): WeeklyHours {
  let raw = value;
  if (typeof value === 'string') {
    try {
      raw = JSON.parse(value);
    } catch {
      return {};
    }
  }
  const parsed = weekly.safeParse(raw);
  if (!parsed.success) return {};
  const hours: Partial<Record<Weekday, readonly Period[]>> = {};
  for (const [key, periods] of Object.entries(parsed.data)) {
    if (periods) hours[Number(key) as Weekday] = [...periods].sort((a, b) => a.open - b.open);
  }
  return hours;
}

const ALL_DAY: readonly Period[] = [{ open: 0, close: MINUTES_PER_DAY }];

/** Opening hours count as set when at least one weekday has a period. */
export function hasOpeningHours(hours: WeeklyHours): boolean {
  return Object.values(hours).some((periods) => periods !== undefined && periods.length > 0);
}

/** The branch's open periods of a weekday: a weekday not written is open all day, an empty list closed. */
export function openPeriods(hours: WeeklyHours, weekday: Weekday): readonly Period[] {
  return hours[weekday] ?? ALL_DAY;
}

/** The breaks of a weekday: a weekday not written has none. */
export function breakPeriods(breaks: WeeklyHours, weekday: Weekday): readonly Period[] {
  return breaks[weekday] ?? [];
}

/**
 * A doctor's working periods of a weekday, or null when the doctor works whenever the branch is open (no working
 * hours). Inside the hours a weekday not written is all day, an empty list a day off.
 */
export function workingPeriods(hours: WeeklyHours | null, weekday: Weekday): readonly Period[] | null {
  if (hours === null) return null;
  return hours[weekday] ?? ALL_DAY;
}
