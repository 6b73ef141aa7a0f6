import { z } from 'zod';
import type { CalendarDay } from '../../foundation/locale/dates/calendarDays';
import { APPOINTMENT_STATUSES, type AppointmentStatus } from '../shared/appointmentStatus';

// The calendar's address. A value that fails its rule is dropped, and a value equal to its default is left out, so
// `/calendar` alone is today's day by room.

export const CALENDAR_VIEWS = ['day', 'week', 'month', 'agenda'] as const;
export type CalendarView = (typeof CALENDAR_VIEWS)[number];
export const COLUMN_KINDS = ['room', 'doctor'] as const;
export type ColumnKind = (typeof COLUMN_KINDS)[number];

/** The parameters as the address holds them: each one absent when it is its default or failed its rule. */
export interface CalendarSearch {
  readonly view?: Exclude<CalendarView, 'day'>;
  readonly by?: Exclude<ColumnKind, 'room'>;
  readonly date?: CalendarDay;
  readonly from?: CalendarDay;
  readonly to?: CalendarDay;
  readonly status?: AppointmentStatus[];
}

/** A "YYYY-MM-DD" that names a day that exists (no 30 February); read without the date library, which loads later. */
function realDay(text: string): boolean {
  const [year, month, day] = text.split('-').map(Number);
  const date = new Date(Date.UTC(year!, month! - 1, day!));
  return date.getUTCFullYear() === year && date.getUTCMonth() === month! - 1 && date.getUTCDate() === day;
}

const day = z.iso.date().refine(realDay).optional().catch(undefined);

/** A status list keeps its known statuses, once each, in the clinic's order; one status alone reads as a list of one. */
const statuses = z
  .union([z.array(z.unknown()), z.string().transform((one) => [one])])
  .transform((values) => APPOINTMENT_STATUSES.filter((status) => values.includes(status)))
  .transform((list) => (list.length === 0 ? undefined : list))
  .optional()
  .catch(undefined);

export const calendarSearchSchema = z.object({
  view: z.enum(['week', 'month', 'agenda']).optional().catch(undefined),
  by: z.literal('doctor').optional().catch(undefined),
  date: day,
  from: day,
  to: day,
  status: statuses,
});

/** The calendar's search parameters from whatever the address held. */
export function parseCalendarSearch(raw: Record<string, unknown>): CalendarSearch {
  const parsed = calendarSearchSchema.parse(raw);
  return Object.fromEntries(Object.entries(parsed).filter(([, value]) => value !== undefined)) as CalendarSearch;
}

/** The calendar's state with every default filled in. */
export interface CalendarState {
  readonly view: CalendarView;
  readonly by: ColumnKind;
  readonly date: CalendarDay;
  readonly from?: CalendarDay;
  readonly to?: CalendarDay;
  readonly statuses: readonly AppointmentStatus[];
}

export function calendarState(search: CalendarSearch, today: CalendarDay): CalendarState {
  return {
    view: search.view ?? 'day',
    by: search.by ?? 'room',
    date: search.date ?? today,
    from: search.from,
    to: search.to,
    statuses: search.status ?? [],
  };
}

/** The address of a state: defaults and today's date left out. */
export function calendarSearchOf(state: Partial<CalendarState>, today: CalendarDay): CalendarSearch {
  return parseCalendarSearch({
    view: state.view === 'day' ? undefined : state.view,
    by: state.by === 'room' ? undefined : state.by,
    date: state.date === today ? undefined : state.date,
    from: state.from,
    to: state.to,
    status: state.statuses,
  });
}

/** "Today": the same view on today, with the dates cleared. */
export function todaySearch(search: CalendarSearch): CalendarSearch {
  const { date: _date, from: _from, to: _to, ...rest } = search;
  return rest;
}
