import { skipToken, useQuery } from '@apollo/client/react';
import { useMemo, useState } from 'react';
import { useShell } from '../../foundation/shell/context/useShell';
import { AppointmentsDocument, BranchCalendarDocument } from '../../src/gql/graphql';
import type { CalendarState } from './calendarSearch';
import { scheduleOf, visitsOf } from './calendarModel';
import { queryRange, viewDays } from './viewDays';

export const AGENDA_PAGE_SIZE = 50;

/**
 * The branch calendar and the appointments of the days a view shows, read in one request each. The week start comes
 * from the last calendar read for the branch (Sunday before one has loaded). The agenda reads its page of 50; the
 * other views the whole range, up to the service's cap.
 */
export function useCalendarData(state: CalendarState, agendaPage: number) {
  const { me, branch } = useShell();
  const timeZone = me.company.timeZone;
  const [weekStart, setWeekStart] = useState<{ branchId: string; day: number } | null>(null);
  const firstDay = weekStart !== null && weekStart.branchId === branch?.id ? weekStart.day : 0;
  const days = useMemo(() => viewDays(state, firstDay), [state, firstDay]);
  const range = useMemo(() => queryRange(days, timeZone), [days, timeZone]);
  const branchId = branch?.id;

  const calendar = useQuery(BranchCalendarDocument, branchId ? { variables: { branchId, ...range } } : skipToken);
  const filter = useMemo(
    () => (branchId ? { branchId, ...range, ...(state.statuses.length > 0 ? { statuses: [...state.statuses] } : {}) } : null),
    [branchId, range, state.statuses],
  );
  const page = state.view === 'agenda' ? { page: agendaPage, pageSize: AGENDA_PAGE_SIZE } : undefined;
  const appointments = useQuery(AppointmentsDocument, filter ? { variables: { filter, ...(page ? { page } : {}) } } : skipToken);

  const loaded = calendar.data?.branchCalendar;
  if (loaded && branchId && loaded.firstDayOfWeek !== firstDay) setWeekStart({ branchId, day: loaded.firstDayOfWeek });

  const schedule = useMemo(() => (loaded ? scheduleOf({ ...loaded, timeZone }) : undefined), [loaded, timeZone]);
  const list = appointments.data?.appointments;
  const visits = useMemo(() => visitsOf(list?.items ?? []), [list]);
  return {
    days,
    schedule,
    visits,
    total: list?.total ?? 0,
    shown: list?.items.length ?? 0,
    calendar: loaded,
    doctorColors: useMemo(() => new Map(loaded?.doctors.map((doctor) => [doctor.user.id, doctor.user.color]) ?? []), [loaded]),
    loading: calendar.loading || appointments.loading,
    error: calendar.error ?? appointments.error,
    retry: () => {
      void calendar.refetch();
      void appointments.refetch();
    },
  };
}
