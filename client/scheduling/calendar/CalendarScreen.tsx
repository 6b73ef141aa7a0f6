import { useCallback, useMemo, useState } from 'react';
import { QueryErrorNotice } from '../../foundation/api/QueryErrorNotice';
import { useLocale } from '../../foundation/i18n/useLocale';
import { useNow } from '../../foundation/locale/dates/useNow';
import { useShell } from '../../foundation/shell/context/useShell';
import { slotBooking } from '../booking/slotBooking';
import { AppointmentDialogHost } from '../dialog/AppointmentDialogHost';
import { appointmentDialog, useAppointmentDialog } from '../dialogStore/appointmentDialogStore';
import { useMoveAppointment } from '../move/useMoveAppointment';
import { isTerminalStatus, type AppointmentStatus } from '../shared/appointmentStatus';
import { mayBook, mayEdit } from '../shared/appointmentRights';
import { addMinutes, dayOfInstant, minuteOnDay, minutesBetween } from '../shared/clinicTime';
import { hasOpeningHours } from '../shared/weeklyHours';
import { CancelDialog } from '../status/CancelDialog';
import { useStatusChange } from '../status/useStatusChange';
import { todaySearch } from './calendarSearch';
import { dayHours } from './dayHours';
import { moveDrop, resizeEnd } from './dragMath';
import { rangeTitle } from './dayLabels';
import type { CalendarVisit } from './calendarModel';
import type { GridColumn } from './gridColumns';
import { monthCells } from './monthCells';
import { AGENDA_PAGE_SIZE, useCalendarData } from './useCalendarData';
import { useCalendarAddress } from './useCalendarAddress';
import { useGridModel } from './useGridModel';
import { stepSearch } from './viewDays';
import { AgendaView } from './components/AgendaView';
import { CalendarHeader } from './components/CalendarHeader';
import { MonthView } from './components/MonthView';
import { TimeGrid } from './components/TimeGrid';
import './calendar.css';

/** `/calendar`: one branch's appointments by day (rooms or doctors), week, month or agenda, in the clinic's time zone. */
export function CalendarScreen() {
  const { t, locale } = useLocale();
  const { me, granted } = useShell();
  const timeZone = me.company.timeZone;
  const { search, state, today, go, change } = useCalendarAddress();
  const [agendaPage, setAgendaPage] = useState({ key: '', page: 1 });
  const agendaKey = `${state.date}|${state.from ?? ''}|${state.to ?? ''}|${state.statuses.join(',')}`;
  const page = agendaPage.key === agendaKey ? agendaPage.page : 1;
  const data = useCalendarData(state, page);
  const { schedule, visits, days } = data;
  const dialog = useAppointmentDialog();
  const booking = mayBook(granted) && dialog.hosted;
  const model = useGridModel(state, days, schedule, visits, booking);
  const statusChange = useStatusChange();
  const [cancelling, setCancelling] = useState<string | null>(null);
  const { change: changeStatus } = statusChange;
  const onStatus = useCallback(
    (visit: CalendarVisit, status: AppointmentStatus) => (status === 'CANCELED' ? setCancelling(visit.id) : void changeStatus(visit.id, status)),
    [changeStatus],
  );
  const now = useNow(60_000);
  const nowMinute = minuteOnDay(now.toISOString(), today, timeZone);

  const move = useMoveAppointment(data.calendar);
  const editing = mayEdit(granted);
  const canDrag = useCallback((visit: CalendarVisit) => editing && !isTerminalStatus(visit.status), [editing]);
  const onDrop = useCallback(
    (visit: CalendarVisit, target: GridColumn, mode: 'move' | 'resize', deltaPixels: number) => {
      if (!schedule) return;
      const day = dayOfInstant(visit.startsAt, timeZone);
      const startMinute = minuteOnDay(visit.startsAt, day, timeZone);
      const lengthMinutes = minutesBetween(visit.startsAt, visit.endsAt);
      if (mode === 'resize') {
        const end = resizeEnd(startMinute, lengthMinutes, deltaPixels, schedule.slotMinutes);
        if (end !== null) void move(visit, { startsAt: visit.startsAt, endsAt: addMinutes(visit.startsAt, end - startMinute) });
        return;
      }
      const input = moveDrop({ ...visit, startMinute, lengthMinutes }, deltaPixels, target, schedule.slotMinutes, timeZone);
      if (input) void move(visit, input);
    },
    [schedule, timeZone, move],
  );

  const onBook = useCallback(
    (column: GridColumn, minute: number) => {
      if (!schedule) return;
      const dayVisits = visits.filter((visit) => dayOfInstant(visit.startsAt, timeZone) === column.day);
      appointmentDialog.open(slotBooking(column, column.day, minute, schedule, dayVisits));
    },
    [schedule, visits, timeZone],
  );
  const cells = useMemo(
    () => (state.view === 'month' && schedule ? monthCells(days, state.date, schedule, visits) : []),
    [state.view, state.date, schedule, days, visits],
  );

  const capped = state.view !== 'agenda' && data.total > data.shown;
  return (
    <div className="calendar">
      <CalendarHeader
        state={state}
        title={rangeTitle(state.view, days, state.date, locale)}
        total={data.total}
        hours={state.view === 'day' && schedule ? dayHours(schedule, state.date) : null}
        onToday={() => go(todaySearch(search))}
        onStep={(direction) => go(stepSearch(search, state, direction))}
        onChange={change}
        onNew={booking ? () => appointmentDialog.open({}) : undefined}
      />
      {data.error ? (
        <QueryErrorNotice error={data.error} onRetry={data.retry} />
      ) : (
        <>
          {schedule && !hasOpeningHours(schedule.openingHours) && (
            <p className="calendar-notice calendar-notice--warning" role="status">
              {t('calendar.noHours')}
            </p>
          )}
          {capped && (
            <p className="calendar-notice" role="status">
              {t('calendar.cap', { shown: data.shown, total: data.total })}
            </p>
          )}
          {model && model.columns.length === 0 && (
            <p className="calendar-empty">{t(state.by === 'doctor' ? 'calendar.noDoctors' : 'calendar.noRooms')}</p>
          )}
          {model && model.columns.length > 0 && (
            <TimeGrid
              model={model}
              today={today}
              nowMinute={nowMinute}
              weekView={state.view === 'week'}
              doctorColors={data.doctorColors}
              onBook={booking ? onBook : undefined}
              onStatus={onStatus}
              slotMinutes={schedule!.slotMinutes}
              canDrag={canDrag}
              onDrop={onDrop}
            />
          )}
          {state.view === 'month' && schedule && (
            <MonthView cells={cells} weekStart={schedule.firstDayOfWeek} onDay={(day) => change({ view: 'day', date: day })} />
          )}
          {state.view === 'agenda' && data.schedule && (
            <AgendaView
              visits={visits}
              from={days[0]!}
              to={days[days.length - 1]!}
              page={page}
              pages={Math.max(1, Math.ceil(data.total / AGENDA_PAGE_SIZE))}
              onRange={(range) => change(range)}
              onPage={(next) => setAgendaPage({ key: agendaKey, page: next })}
              onOpen={dialog.hosted ? (visit) => appointmentDialog.open({ appointmentId: visit.id }) : undefined}
            />
          )}
        </>
      )}
      <CancelDialog appointmentId={cancelling} onClose={() => setCancelling(null)} />
      <AppointmentDialogHost />
    </div>
  );
}
