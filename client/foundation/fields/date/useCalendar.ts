import { useCallback, useLayoutEffect, useRef, useState, type KeyboardEvent } from 'react';
import type { Direction } from '../../i18n/languages';
import { compareDays } from '../../locale/dates/calendarDays';
import { addMonths, clampDay, dayAfterKey, type Weekday } from './calendarGrid';
import { dayParts, daysInMonth, isoDay, type DayBounds } from './dateText';

export type CalendarView = 'days' | 'years';

/** Years shown at once in the year view, in rows of YEAR_COLUMNS. */
export const YEARS_PER_PAGE = 20;
export const YEAR_COLUMNS = 4;

export interface CalendarOptions {
  /** The day that holds the focus when the calendar opens (kept inside the bounds). */
  readonly initialFocus: string;
  readonly initialView?: CalendarView;
  readonly bounds: DayBounds;
  readonly weekStart: Weekday;
  readonly dir: Direction;
}

const YEAR_STEPS: Readonly<Record<string, number>> = {
  ArrowDown: YEAR_COLUMNS,
  ArrowUp: -YEAR_COLUMNS,
  PageDown: YEARS_PER_PAGE,
  PageUp: -YEARS_PER_PAGE,
};

/**
 * The calendar's focused day and view. The grids use a roving focus: the focused day (or year) is the one
 * tabbable button, and keys move it; the button takes the browser's focus when the calendar opens and after a key.
 */
export function useCalendar({ initialFocus, initialView = 'days', bounds, weekStart, dir }: CalendarOptions) {
  const [focused, setFocused] = useState(() => clampDay(initialFocus, bounds));
  const [view, setView] = useState<CalendarView>(initialView);
  const grid = useRef<HTMLDivElement>(null);
  const focusPending = useRef(true);

  useLayoutEffect(() => {
    if (!focusPending.current) return;
    focusPending.current = false;
    grid.current?.querySelector<HTMLElement>('[tabindex="0"]')?.focus();
  }, [focused, view]);

  const moveTo = useCallback(
    (day: string, takeFocus: boolean) => {
      focusPending.current = takeFocus;
      setFocused(clampDay(day, bounds));
    },
    [bounds],
  );

  const { year, month } = dayParts(focused);

  const onDayKeyDown = (event: KeyboardEvent) => {
    const next = dayAfterKey(focused, event, dir, weekStart);
    if (next === null) return;
    event.preventDefault();
    moveTo(next, true);
  };

  const onYearKeyDown = (event: KeyboardEvent) => {
    const forward = dir === 'rtl' ? -1 : 1;
    const step = event.key === 'ArrowRight' ? forward : event.key === 'ArrowLeft' ? -forward : YEAR_STEPS[event.key];
    if (step === undefined) return;
    event.preventDefault();
    moveTo(addMonths(focused, step * 12), true);
  };

  const firstOfMonth = isoDay(year, month, 1);
  const lastOfMonth = isoDay(year, month, daysInMonth(year, month));
  const pageStart = year - (((year % YEARS_PER_PAGE) + YEARS_PER_PAGE) % YEARS_PER_PAGE);

  return {
    focused,
    view,
    year,
    month,
    grid,
    pageStart,
    onDayKeyDown,
    onYearKeyDown,
    /** Whether the month before / after the shown one has any day inside the bounds. */
    hasPreviousMonth: bounds.min === undefined || compareDays(bounds.min, firstOfMonth) < 0,
    hasNextMonth: bounds.max === undefined || compareDays(bounds.max, lastOfMonth) > 0,
    hasEarlierYears: bounds.min === undefined || dayParts(bounds.min).year < pageStart,
    hasLaterYears: bounds.max === undefined || dayParts(bounds.max).year >= pageStart + YEARS_PER_PAGE,
    showMonth: (delta: number) => moveTo(addMonths(focused, delta), false),
    showYears: (delta: number) => moveTo(addMonths(focused, delta * 12), false),
    openYears: () => {
      focusPending.current = true;
      setView('years');
    },
    pickYear: (picked: number) => {
      focusPending.current = true;
      setFocused(clampDay(addMonths(focused, (picked - year) * 12), bounds));
      setView('days');
    },
  };
}
