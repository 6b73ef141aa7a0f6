import { useLayoutEffect, useRef, useState, type ChangeEvent, type KeyboardEvent } from 'react';
import { useLocale } from '../../i18n/useLocale';
import { dayLabel } from '../../locale/dates/calendarDays';
import { clampDay } from './calendarGrid';
import { formatDayText, isoDay, readDateText, regroupDateText, type DateTextResult, type DayBounds } from './dateText';
import type { CalendarView } from './useCalendar';
import { useToday } from './useToday';

export const BIRTH_DATE_MIN = '1900-01-01';
const BIRTH_DATE_YEARS_BACK = 30;

export interface DateFieldOptions {
  /** The chosen day "YYYY-MM-DD", or "" for none. */
  readonly value: string;
  readonly onChange: (day: string) => void;
  readonly min?: string;
  readonly max?: string;
  /** A birth date: from 1 January 1900 (whatever `min` says) to the maximum or today, the calendar opening on its years. */
  readonly birthDate?: boolean;
  /** The clinic's time zone for "today"; the device's own day when absent. */
  readonly timeZone?: string;
}

const MESSAGE_KEYS: Readonly<Record<'FORMAT' | 'TOO_EARLY' | 'TOO_LATE', string>> = {
  FORMAT: 'clinical.date.format',
  TOO_EARLY: 'clinical.date.tooEarly',
  TOO_LATE: 'clinical.date.tooLate',
};

type Refusal = Exclude<DateTextResult, { day: string }>;

/** Digits before a position of a text. */
function digitsBefore(text: string, position: number): number {
  return text.slice(0, position).replace(/\D/g, '').length;
}

/** The position just after the given number of digits, and while typing after a "/" that follows them. */
function positionAfterDigits(text: string, digits: number, growing: boolean): number {
  if (digits === 0) return 0;
  let seen = 0;
  for (let index = 0; index < text.length; index++) {
    if (/\d/.test(text[index] ?? '') && ++seen === digits) {
      return growing && text[index + 1] === '/' ? index + 2 : index + 1;
    }
  }
  return text.length;
}

/**
 * The date field's text and rules: typing regroups the text as DD/MM/YYYY and takes a complete, valid day at once;
 * leaving the field (or Enter) checks what is there and shows why a text is refused, keeping the last good day.
 */
export function useDateField({ value, onChange, min, max, birthDate = false, timeZone }: DateFieldOptions) {
  const { t, locale } = useLocale();
  const today = useToday(timeZone);
  const bounds: DayBounds = birthDate ? { min: BIRTH_DATE_MIN, max: max ?? today } : { min, max };

  const [text, setText] = useState(() => (value ? formatDayText(value) : ''));
  const [shownValue, setShownValue] = useState(value);
  const [refusal, setRefusal] = useState<Refusal | null>(null);
  const [open, setOpen] = useState(false);
  const input = useRef<HTMLInputElement>(null);
  const caret = useRef<number | null>(null);

  // A value set from outside replaces the text.
  if (value !== shownValue) {
    setShownValue(value);
    setText(value ? formatDayText(value) : '');
    setRefusal(null);
  }

  useLayoutEffect(() => {
    if (caret.current === null || !input.current) return;
    input.current.setSelectionRange(caret.current, caret.current);
    caret.current = null;
  }, [text]);

  const take = (day: string) => {
    setShownValue(day);
    if (day !== value) onChange(day);
  };

  const onInput = (event: ChangeEvent<HTMLInputElement>) => {
    const raw = event.target.value;
    const growing = raw.length > text.length;
    const regrouped = regroupDateText(raw, growing);
    // The caret keeps its place among the digits, wherever the regrouping moved the separators.
    const position = event.target.selectionStart ?? raw.length;
    caret.current =
      position >= raw.length ? regrouped.length : positionAfterDigits(regrouped, digitsBefore(raw, position), growing);
    setText(regrouped);
    setRefusal(null);
    const result = readDateText(regrouped, bounds);
    if ('day' in result) take(result.day);
  };

  const commit = () => {
    if (text.trim() === '') {
      setRefusal(null);
      take('');
      return;
    }
    const result = readDateText(text, bounds);
    if ('day' in result) {
      setText(formatDayText(result.day));
      setRefusal(null);
      take(result.day);
    } else {
      setRefusal(result);
    }
  };

  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === 'Enter') commit();
    else if (event.key === 'ArrowDown' && event.altKey) {
      event.preventDefault();
      setOpen(true);
    }
  };

  const pick = (day: string) => {
    setText(formatDayText(day));
    setRefusal(null);
    take(day);
    setOpen(false);
  };

  const maxYear = Number((bounds.max ?? today).slice(0, 4));
  const openingDay = value !== '' ? value : birthDate ? isoDay(maxYear - BIRTH_DATE_YEARS_BACK, 1, 1) : today;
  const calendarView: CalendarView = birthDate && value === '' ? 'years' : 'days';

  const error =
    refusal === null
      ? null
      : t(MESSAGE_KEYS[refusal.error], 'bound' in refusal ? { date: dayLabel(refusal.bound, locale) } : undefined);

  return {
    text,
    error,
    bounds,
    today,
    input,
    open,
    setOpen,
    onInput,
    onBlur: commit,
    onKeyDown,
    pick,
    calendar: { initialFocus: clampDay(openingDay, bounds), initialView: calendarView },
  };
}
