import { getRouteApi } from '@tanstack/react-router';
import { useCallback, useMemo } from 'react';
import { useToday } from '../../foundation/fields/date/useToday';
import { useShell } from '../../foundation/shell/context/useShell';
import { calendarSearchOf, calendarState, type CalendarSearch, type CalendarState } from './calendarSearch';

const calendarRoute = getRouteApi('/application/calendar');

/** The calendar's state from the address, today in the clinic's zone, and the ways to change the address. */
export function useCalendarAddress() {
  const { me } = useShell();
  const today = useToday(me.company.timeZone);
  const search: CalendarSearch = calendarRoute.useSearch();
  const navigate = calendarRoute.useNavigate();
  const state = useMemo(() => calendarState(search, today), [search, today]);
  /** Goes to another address (a new history entry, so Back returns). */
  const go = useCallback((next: CalendarSearch) => void navigate({ search: next }), [navigate]);
  /** Changes part of the state, leaving defaults out of the address. */
  const change = useCallback(
    (update: Partial<CalendarState>) => go(calendarSearchOf({ ...state, ...update }, today)),
    [go, state, today],
  );
  return { search, state, today, go, change };
}
