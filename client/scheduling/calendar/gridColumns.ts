import type { CalendarDay } from '../../foundation/locale/dates/calendarDays';
import { dayOfInstant } from '../shared/clinicTime';
import type { Schedule, ScheduledAppointment, ScheduleDoctor } from '../shared/schedule';

/** One column of the grid: a day of the week view, or a room, a doctor or "Unassigned" of a day. */
export type GridColumn =
  | { readonly kind: 'day'; readonly key: string; readonly day: CalendarDay }
  | { readonly kind: 'room'; readonly key: string; readonly day: CalendarDay; readonly roomId: string; readonly name: string }
  | { readonly kind: 'unassigned'; readonly key: string; readonly day: CalendarDay }
  | {
      readonly kind: 'doctor';
      readonly key: string;
      readonly day: CalendarDay;
      readonly doctorId: string;
      readonly name: string;
      /** The doctor as the branch calendar has them; absent for a doctor from elsewhere with a visit here. */
      readonly doctor?: ScheduleDoctor;
    };

const UNASSIGNED = 'unassigned';

/** The week view's columns: one a day. */
export function dayColumns(days: readonly CalendarDay[]): GridColumn[] {
  return days.map((day) => ({ kind: 'day', key: day, day }));
}

/**
 * The day view's columns by room: the enabled rooms, and the disabled ones with a visit that day, by their order;
 * then "Unassigned" when a visit has no room or one outside that list.
 */
export function roomColumns(schedule: Pick<Schedule, 'rooms'>, day: CalendarDay, dayAppointments: readonly ScheduledAppointment[]): GridColumn[] {
  const used = new Set(dayAppointments.map((appointment) => appointment.roomId));
  const rooms = schedule.rooms
    .filter((room) => !room.isDisabled || used.has(room.id))
    .sort((a, b) => a.order - b.order)
    .map((room): GridColumn => ({ kind: 'room', key: `room:${room.id}`, day, roomId: room.id, name: room.name }));
  const shown = new Set(rooms.map((column) => (column.kind === 'room' ? column.roomId : '')));
  const unplaced = dayAppointments.some((appointment) => appointment.roomId === null || !shown.has(appointment.roomId));
  return unplaced ? [...rooms, { kind: 'unassigned', key: UNASSIGNED, day }] : rooms;
}

/** The day view's columns by doctor: the branch's doctors in order, then any other doctor with a visit that day. */
export function doctorColumns(schedule: Pick<Schedule, 'doctors'>, day: CalendarDay, dayAppointments: readonly ScheduledAppointment[]): GridColumn[] {
  const columns: GridColumn[] = schedule.doctors.map((doctor) => ({
    kind: 'doctor',
    key: `doctor:${doctor.id}`,
    day,
    doctorId: doctor.id,
    name: doctor.name,
    doctor,
  }));
  const known = new Set(schedule.doctors.map((doctor) => doctor.id));
  for (const appointment of dayAppointments) {
    if (known.has(appointment.doctorId)) continue;
    known.add(appointment.doctorId);
    columns.push({ kind: 'doctor', key: `doctor:${appointment.doctorId}`, day, doctorId: appointment.doctorId, name: appointment.doctorName });
  }
  return columns;
}

/** The visits whose start day is shown, by the key of the column each one sits in. */
export function placeAppointments<A extends ScheduledAppointment>(
  columns: readonly GridColumn[],
  appointments: readonly A[],
  timeZone: string,
): Map<string, A[]> {
  const placed = new Map<string, A[]>(columns.map((column) => [column.key, []]));
  const keyOf = (column: GridColumn) => column.key;
  for (const appointment of appointments) {
    const day = dayOfInstant(appointment.startsAt, timeZone);
    const column = columns.find((each) => {
      if (each.day !== day) return false;
      switch (each.kind) {
        case 'day':
          return true;
        case 'room':
          return each.roomId === appointment.roomId;
        case 'doctor':
          return each.doctorId === appointment.doctorId;
        case 'unassigned':
          return true;
      }
    });
    if (column) placed.get(keyOf(column))!.push(appointment);
  }
  return placed;
}
