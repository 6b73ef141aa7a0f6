import type { CalendarDay } from '../../foundation/locale/dates/calendarDays';
import { dayOfInstant, minuteOnDay, minutesBetween } from '../shared/clinicTime';
import type { Schedule, ScheduledAppointment } from '../shared/schedule';
import { blockDensity, type BlockDensity } from './blockGeometry';
import { laneLayout, type LanePlace } from './blockLanes';
import type { ColumnKind } from './calendarSearch';
import { dayColumns, doctorColumns, placeAppointments, roomColumns, type GridColumn } from './gridColumns';
import { orderItems, type GridItem } from './gridNavigation';
import { shadingBands, type ShadingBand } from './shadingBands';
import { visibleWindow, type TimeWindow } from './visibleWindow';

// Everything the day and week grids draw, worked out once for a set of inputs.

export interface GridBlock<A> {
  readonly visit: A;
  /** Minutes of its day, the end at most midnight. */
  readonly start: number;
  readonly end: number;
  readonly lengthMinutes: number;
  readonly density: BlockDensity;
  readonly lane: LanePlace;
}

export interface GridColumnModel<A> {
  readonly column: GridColumn;
  readonly bands: readonly ShadingBand[];
  readonly blocks: readonly GridBlock<A>[];
  /** The start minutes of its bookable slots (none for a user who may not book). */
  readonly slots: readonly number[];
  /** Its blocks and slots in the order the keys walk them. */
  readonly items: readonly GridItem[];
}

export interface GridModel<A> {
  readonly window: TimeWindow;
  readonly columns: readonly GridColumnModel<A>[];
}

export const slotKey = (column: GridColumn, minute: number) => `${column.key}@${minute}`;

export function gridModel<A extends ScheduledAppointment>(input: {
  readonly view: 'day' | 'week';
  readonly by: ColumnKind;
  readonly days: readonly CalendarDay[];
  readonly schedule: Schedule;
  readonly visits: readonly A[];
  readonly bookable: boolean;
}): GridModel<A> {
  const { schedule, days } = input;
  const zone = schedule.timeZone;
  const shownDays = new Set(days);
  const visits = input.visits.filter((visit) => shownDays.has(dayOfInstant(visit.startsAt, zone)));
  const window = visibleWindow(days, schedule.openingHours, visits, zone);
  const day = days[0]!;
  const columns =
    input.view === 'week' ? dayColumns(days) : input.by === 'doctor' ? doctorColumns(schedule, day, visits) : roomColumns(schedule, day, visits);
  const placed = placeAppointments(columns, visits, zone);
  const slotStep = Math.max(1, schedule.slotMinutes);

  return {
    window,
    columns: columns.map((column) => {
      const mine = placed.get(column.key) ?? [];
      const spans = mine.map((visit) => {
        const start = minuteOnDay(visit.startsAt, column.day, zone);
        return { visit, start, end: Math.max(start + 1, minuteOnDay(visit.endsAt, column.day, zone)) };
      });
      const lanes = laneLayout(spans.map((span) => ({ id: span.visit.id, start: span.start, end: span.end })));
      const blocks = spans.map((span) => {
        const lengthMinutes = minutesBetween(span.visit.startsAt, span.visit.endsAt);
        return { ...span, lengthMinutes, density: blockDensity(lengthMinutes), lane: lanes.get(span.visit.id)! };
      });
      const slots: number[] = [];
      if (input.bookable) for (let minute = window.start; minute < window.end; minute += slotStep) slots.push(minute);
      const items = orderItems([
        ...blocks.map((block): GridItem => ({ key: block.visit.id, kind: 'block', start: block.start })),
        ...slots.map((minute): GridItem => ({ key: slotKey(column, minute), kind: 'slot', start: minute })),
      ]);
      const doctor = column.kind === 'doctor' ? column.doctor : undefined;
      return { column, bands: shadingBands(schedule, column.day, window, doctor), blocks, slots, items };
    }),
  };
}
