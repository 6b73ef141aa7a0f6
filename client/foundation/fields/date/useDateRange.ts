import { useState } from 'react';
import { clampDay } from './calendarGrid';
import type { DayBounds } from './dateText';
import { orderedRange, quickRange, rangeLength, type DayRange, type QuickRange } from './quickRanges';
import { useToday } from './useToday';

export interface DateRangeOptions {
  /** The chosen days, or null for any dates. */
  readonly value: DayRange | null;
  readonly onChange: (range: DayRange) => void;
  readonly min?: string;
  readonly max?: string;
  /** The clinic's time zone for "today"; the device's own day when absent. */
  readonly timeZone?: string;
}

interface Draft {
  readonly start?: string;
  readonly end?: string;
}

/**
 * The range being picked: the first day picked starts it, the second ends it (picked in reverse order they swap),
 * a third starts again. Apply takes the draft; Cancel and closing drop it. A quick range is taken at once.
 */
export function useDateRange({ value, onChange, min, max, timeZone }: DateRangeOptions) {
  const today = useToday(timeZone);
  const bounds: DayBounds = { min, max };
  const [open, setOpenState] = useState(false);
  const [draft, setDraft] = useState<Draft>({});

  const setOpen = (next: boolean) => {
    setDraft(value ?? {});
    setOpenState(next);
  };

  const pick = (day: string) => {
    if (draft.start === undefined || draft.end !== undefined) setDraft({ start: day });
    else setDraft(orderedRange(draft.start, day));
  };

  const complete: DayRange | null =
    draft.start !== undefined && draft.end !== undefined ? { start: draft.start, end: draft.end } : null;

  const take = (range: DayRange) => {
    onChange(range);
    setOpenState(false);
  };

  return {
    today,
    bounds,
    open,
    setOpen,
    draft,
    pick,
    /** Days in the completed draft, or null while only its start is picked (or nothing). */
    draftLength: complete === null ? null : rangeLength(complete),
    apply: () => {
      if (complete !== null) take(complete);
    },
    canApply: complete !== null,
    cancel: () => setOpenState(false),
    chooseQuick: (kind: QuickRange) => {
      const range = quickRange(kind, today);
      take({ start: clampDay(range.start, bounds), end: clampDay(range.end, bounds) });
    },
    initialFocus: clampDay(value?.start ?? today, bounds),
  };
}
