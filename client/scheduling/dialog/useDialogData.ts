import { skipToken, useQuery } from '@apollo/client/react';
import { useCallback, useMemo } from 'react';
import { todayInZone } from '../../foundation/locale/dates/calendarDays';
import { useShell } from '../../foundation/shell/context/useShell';
import { AppointmentDialogAppointmentDocument, AppointmentDialogOptionsDocument, AppointmentsDocument, BranchCalendarDocument } from '../../src/gql/graphql';
import { firstFreeSlot } from '../booking/firstFreeSlot';
import { scheduleOf, visitsOf } from '../calendar/calendarModel';
import { queryRange } from '../calendar/viewDays';
import type { AppointmentDialogInit } from '../dialogStore/appointmentDialogStore';
import { minuteOnDay } from '../shared/clinicTime';
import type { ScheduleDoctor } from '../shared/schedule';

const NO_FIELDS: readonly never[] = [];

/**
 * What the dialog is filled from: the visit (edited, or the one being rebooked), the branch calendar of its branch
 * (doctors, rooms, assistants), the appointment types and the clinic's first status. Today's visits are read from
 * what the calendar already holds, never asked for, so the first free slot costs no request.
 */
export function useDialogData(init: AppointmentDialogInit) {
  const { me, branch } = useShell();
  const timeZone = me.company.timeZone;
  const visitId = init.appointmentId ?? init.rebookFromId;
  const visit = useQuery(AppointmentDialogAppointmentDocument, visitId === undefined ? skipToken : { variables: { id: visitId } });
  const options = useQuery(AppointmentDialogOptionsDocument);
  const appointment = visit.data?.appointment ?? null;
  const branchId = init.appointmentId !== undefined ? appointment?.branchId : branch?.id;
  const today = todayInZone(timeZone);
  const range = useMemo(() => queryRange([today], timeZone), [today, timeZone]);
  const calendar = useQuery(BranchCalendarDocument, branchId ? { variables: { branchId, ...range } } : skipToken);
  const todays = useQuery(AppointmentsDocument, branchId ? { variables: { filter: { branchId, ...range } }, fetchPolicy: 'cache-only' } : skipToken);

  const loaded = calendar.data?.branchCalendar;
  const schedule = useMemo(() => (loaded ? scheduleOf({ ...loaded, timeZone }) : undefined), [loaded, timeZone]);
  const visits = useMemo(() => visitsOf(todays.data?.appointments.items ?? []), [todays.data]);
  const firstFree = useCallback(
    (doctor: ScheduleDoctor) => (schedule ? firstFreeSlot(schedule, doctor, today, minuteOnDay(new Date().toISOString(), today, timeZone), visits) : null),
    [schedule, today, timeZone, visits],
  );
  const error = visit.error ?? options.error ?? calendar.error;
  const ready = schedule !== undefined && options.data !== undefined && (visitId === undefined || appointment !== null) && branchId !== undefined;
  return {
    ready,
    error,
    retry: () => {
      if (visitId !== undefined) void visit.refetch();
      void options.refetch();
      if (branchId) void calendar.refetch();
    },
    appointment,
    branchId: branchId ?? '',
    calendar: loaded,
    schedule,
    today,
    firstFree,
    appointmentTypes: options.data?.appointmentTypes ?? [],
    initialStatus: options.data?.companySettings.initialAppointmentStatus ?? 'PLANNED',
    allowDelete: options.data?.companySettings.allowDelete ?? false,
    customFields: options.data?.customFields ?? NO_FIELDS,
  };
}
