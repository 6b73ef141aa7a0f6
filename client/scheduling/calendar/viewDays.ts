import { Temporal } from 'temporal-polyfill';
import { addDays, compareDays, type CalendarDay } from '../../foundation/locale/dates/calendarDays';
import { startOfDay, weekdayOf } from '../shared/clinicTime';
import type { CalendarSearch, CalendarState } from './calendarSearch';

// Which days each view shows, and where "Previous" and "Next" lead.

const AGENDA_DEFAULT_DAYS = 6;
const AGENDA_MAX_DAYS = 365;

/** The first day of the week that holds the day, for a week that starts on `weekStart` (0 Sunday .. 6). */
export function weekStartOf(day: CalendarDay, weekStart: number): CalendarDay {
  return addDays(day, -((weekdayOf(day) - weekStart + 7) % 7));
}

function daysFrom(first: CalendarDay, last: CalendarDay): CalendarDay[] {
  const days: CalendarDay[] = [];
  for (let day = first; compareDays(day, last) <= 0; day = addDays(day, 1)) days.push(day);
  return days;
}

/** The days of the month that holds the day, as whole weeks. */
function monthDays(day: CalendarDay, weekStart: number): CalendarDay[] {
  const month = Temporal.PlainDate.from(day);
  const first = month.with({ day: 1 }).toString();
  const last = month.with({ day: month.daysInMonth }).toString();
  return daysFrom(weekStartOf(first, weekStart), addDays(last, (weekStart + 6 - weekdayOf(last) + 7) % 7));
}

/** The agenda's first and last day: from `from` (else the date) to `to` when it is not earlier, within a year. */
function agendaRange(state: Pick<CalendarState, 'date' | 'from' | 'to'>): [CalendarDay, CalendarDay] {
  const first = state.from ?? state.date;
  const wanted = state.to !== undefined && compareDays(state.to, first) >= 0 ? state.to : addDays(first, AGENDA_DEFAULT_DAYS);
  const latest = addDays(first, AGENDA_MAX_DAYS);
  return [first, compareDays(wanted, latest) > 0 ? latest : wanted];
}

/** The days a view shows, in order. */
export function viewDays(state: Pick<CalendarState, 'view' | 'date' | 'from' | 'to'>, weekStart: number): CalendarDay[] {
  switch (state.view) {
    case 'day':
      return [state.date];
    case 'week': {
      const first = weekStartOf(state.date, weekStart);
      return daysFrom(first, addDays(first, 6));
    }
    case 'month':
      return monthDays(state.date, weekStart);
    case 'agenda':
      return daysFrom(...agendaRange(state));
  }
}

/** The instants the queries ask for: from the start of the first day to the start of the day after the last, in the clinic's zone. */
export function queryRange(days: readonly CalendarDay[], timeZone: string): { from: string; to: string } {
  return { from: startOfDay(days[0]!, timeZone), to: startOfDay(addDays(days[days.length - 1]!, 1), timeZone) };
}

/**
 * The address one step earlier (-1) or later (+1): a day, a week, to the first of the neighbouring month, or in the
 * agenda by the days it shows (its `from` and `to` moved together when they were set).
 */
export function stepSearch(search: CalendarSearch, state: CalendarState, direction: 1 | -1): CalendarSearch {
  switch (state.view) {
    case 'day':
      return { ...search, date: addDays(state.date, direction) };
    case 'week':
      return { ...search, date: addDays(state.date, 7 * direction) };
    case 'month':
      return { ...search, date: Temporal.PlainDate.from(state.date).with({ day: 1 }).add({ months: direction }).toString() };
    case 'agenda': {
      const [first, last] = agendaRange(state);
      const shift = (compareDays(last, first) > 0 ? Temporal.PlainDate.from(first).until(last).days + 1 : 1) * direction;
      if (search.from === undefined) return { ...search, date: addDays(first, shift), ...(search.to ? { to: addDays(search.to, shift) } : {}) };
      return { ...search, from: addDays(search.from, shift), ...(search.to ? { to: addDays(search.to, shift) } : {}) };
    }
  }
}
