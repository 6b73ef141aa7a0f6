// Weekly hours: opening hours, breaks and a doctor's working hours share one JSON shape, an object from the weekday
// ("0" Sunday to "6" Saturday) to a list of periods. What a missing weekday means differs by use, so each reader
// below says it.

export interface Period {
  open: string;
  close: string;
}

export type WeeklyHours = Partial<Record<string, Period[]>>;

const TIME = /^(?:[01]\d|2[0-3]):[0-5]\d$/;
const WEEKDAYS = ['0', '1', '2', '3', '4', '5', '6'];

/**
 * Stored weekly hours as the calendar reads them: a value that is not an object is empty; per weekday only a list
 * is kept, and in it only periods whose open and close are HH:MM texts.
 */
export function readWeeklyHours(stored: string | null | undefined): WeeklyHours {
  let value: unknown;
  try {
    value = stored ? JSON.parse(stored) : {};
  } catch {
    return {};
  }
  if (typeof value !== 'object' || value === null || Array.isArray(value)) return {};
  const hours: WeeklyHours = {};
  for (const day of WEEKDAYS) {
    const periods = (value as Record<string, unknown>)[day];
    if (!Array.isArray(periods)) continue;
    hours[day] = periods.filter(
      (period): period is Period =>
        typeof period === 'object' && period !== null &&
        typeof period.open === 'string' && TIME.test(period.open) &&
        typeof period.close === 'string' && TIME.test(period.close),
    ).map(({ open, close }) => ({ open, close }));
  }
  return hours;
}

/** Minutes of the day of an HH:MM text. */
export function minuteOf(time: string): number {
  return Number(time.slice(0, 2)) * 60 + Number(time.slice(3, 5));
}

export type MinuteRange = [number, number];

function ranges(periods: Period[]): MinuteRange[] {
  return periods.map((period) => [minuteOf(period.open), minuteOf(period.close)] as MinuteRange).filter(([a, b]) => a < b);
}

const ALL_DAY: MinuteRange[] = [[0, 1440]];

/** Opening hours of a weekday: a missing weekday is open all day, an empty list closed. */
export function openRanges(hours: WeeklyHours, weekday: number): MinuteRange[] {
  const periods = hours[String(weekday)];
  return periods === undefined ? ALL_DAY : ranges(periods);
}

/** A doctor's hours of a weekday: null hours or a missing weekday is all day, an empty list not working. */
export function workingRanges(hours: WeeklyHours | null, weekday: number): MinuteRange[] {
  const periods = hours?.[String(weekday)];
  return periods === undefined ? ALL_DAY : ranges(periods);
}

/** Breaks of a weekday: a missing weekday has none. */
export function breakRanges(hours: WeeklyHours, weekday: number): MinuteRange[] {
  return ranges(hours[String(weekday)] ?? []);
}
