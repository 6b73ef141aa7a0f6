import { useMemo } from 'react';
import type { Schedule } from '../shared/schedule';
import type { CalendarVisit } from './calendarModel';
import type { CalendarState } from './calendarSearch';
import { gridModel, type GridModel } from './gridModel';

/** The day or week grid's columns, bands, blocks, lanes and slots, worked out again only when an input changes. */
export function useGridModel(
  state: CalendarState,
  days: readonly string[],
  schedule: Schedule | undefined,
  visits: readonly CalendarVisit[],
  bookable: boolean,
): GridModel<CalendarVisit> | null {
  const view = state.view === 'week' ? 'week' : 'day';
  return useMemo(
    () => (schedule && (state.view === 'day' || state.view === 'week') ? gridModel({ view, by: state.by, days, schedule, visits, bookable }) : null),
    [schedule, state.view, state.by, view, days, visits, bookable],
  );
}
