import { normalizeDigits } from '../../locale/numbers/digits';
import { compareDays } from '../../locale/dates/calendarDays';

// The rules of a typed calendar day: day first, always, as DD/MM/YYYY or eight digits.

export const DATE_PLACEHOLDER = 'DD/MM/YYYY';
const MAX_LENGTH = DATE_PLACEHOLDER.length;
const GROUP_LENGTHS = [2, 2, 4] as const;

export type DateTextError = 'FORMAT' | 'TOO_EARLY' | 'TOO_LATE';
export type DateTextResult =
  | { readonly day: string }
  | { readonly error: 'FORMAT' }
  | { readonly error: 'TOO_EARLY' | 'TOO_LATE'; readonly bound: string };

export interface DayBounds {
  /** The earliest day allowed, "YYYY-MM-DD". */
  readonly min?: string;
  /** The latest day allowed, "YYYY-MM-DD". */
  readonly max?: string;
}

const DIRECTION_MARKS = /[\u200e\u200f\u061c]/g;
const SEPARATORS = /[/\\\-.\s\u066b\u060c]+/g;

/** Typed text reduced to Latin digits and single "/" separators; anything else is dropped. */
export function cleanDateText(text: string): string {
  return normalizeDigits(text.replace(DIRECTION_MARKS, ''))
    .replace(SEPARATORS, '/')
    .replace(/[^0-9/]/g, '')
    .replace(/\/{2,}/g, '/');
}

export function isLeapYear(year: number): boolean {
  return (year % 4 === 0 && year % 100 !== 0) || year % 400 === 0;
}

export function daysInMonth(year: number, month: number): number {
  return [31, isLeapYear(year) ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31][month - 1] ?? 0;
}

/** "YYYY-MM-DD" for a year, month and day (not checked). */
export function isoDay(year: number, month: number, day: number): string {
  return `${String(year).padStart(4, '0')}-${String(month).padStart(2, '0')}-${String(day).padStart(2, '0')}`;
}

/** Year, month and day of a "YYYY-MM-DD" text. */
export function dayParts(day: string): { year: number; month: number; day: number } {
  const [year = NaN, month = NaN, date = NaN] = day.split('-').map(Number);
  return { year, month, day: date };
}

/** The calendar day a text names, or null when it is not a real day written day first. */
export function parseDayText(text: string): string | null {
  const cleaned = cleanDateText(text).replace(/^\/|\/$/g, '');
  const match = /^(\d{1,2})\/(\d{1,2})\/(\d{4})$/.exec(cleaned) ?? /^(\d{2})(\d{2})(\d{4})$/.exec(cleaned);
  if (!match) return null;
  const [day, month, year] = [Number(match[1]), Number(match[2]), Number(match[3])];
  if (year < 1000 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return null;
  return isoDay(year, month, day);
}

/** Where a day falls against the bounds: null inside them. */
export function boundsError(day: string, { min, max }: DayBounds): DateTextResult | null {
  if (min !== undefined && compareDays(day, min) < 0) return { error: 'TOO_EARLY', bound: min };
  if (max !== undefined && compareDays(day, max) > 0) return { error: 'TOO_LATE', bound: max };
  return null;
}

/** The day a typed text names within the bounds, or why it does not. */
export function readDateText(text: string, bounds: DayBounds = {}): DateTextResult {
  const day = parseDayText(text);
  if (day === null) return { error: 'FORMAT' };
  return boundsError(day, bounds) ?? { day };
}

/** A calendar day as it is shown in the field: "DD/MM/YYYY". */
export function formatDayText(day: string): string {
  const { year, month, day: date } = dayParts(day);
  return `${String(date).padStart(2, '0')}/${String(month).padStart(2, '0')}/${String(year).padStart(4, '0')}`;
}

/**
 * Text being typed, regrouped as DD/MM/YYYY: a day or month group closes at two digits or at a typed separator
 * (so 5/3/2024 stays as typed), the year takes four digits, and the rest is dropped. When `growing` (the user
 * added text rather than removed it), a completed day or month group gets its "/" at once.
 */
export function regroupDateText(text: string, growing: boolean): string {
  const groups: string[] = [''];
  for (const char of cleanDateText(text)) {
    const index = groups.length - 1;
    const current = groups[index] ?? '';
    if (char === '/') {
      if (current !== '' && index < 2) groups.push('');
      continue;
    }
    if (current.length < GROUP_LENGTHS[index as 0 | 1 | 2]) groups[index] = current + char;
    else if (index < 2) groups.push(char);
  }
  let result = groups.join('/');
  const last = groups.length - 1;
  if (growing && last < 2 && (groups[last] ?? '').length === GROUP_LENGTHS[last as 0 | 1]) result += '/';
  return result.slice(0, MAX_LENGTH);
}
