import type { CalendarDay } from '../../foundation/locale/dates/calendarDays';
import type { GridColumn } from '../calendar/gridColumns';
import { addMinutes, instantAtMinute } from '../shared/clinicTime';
import type { Schedule, ScheduledAppointment } from '../shared/schedule';
import { isDoctorAvailable } from './doctorAvailability';

/** What the appointment dialog opens with when a slot is booked. */
export interface SlotBooking {
  readonly startsAt: string;
  readonly endsAt?: string;
  readonly roomId?: string;
  readonly doctorId?: string;
}

/**
 * The doctor a slot is booked for: the column's doctor; else the only doctor available at that minute; else, in a
 * room where every visit of the day is with one doctor who is available then, that doctor; else nobody.
 */
export function guessSlotDoctor(
  column: GridColumn,
  minute: number,
  schedule: Pick<Schedule, 'doctors' | 'timeZone'>,
  dayAppointments: readonly ScheduledAppointment[],
): string | undefined {
  if (column.kind === 'doctor') return column.doctorId;
  const available = schedule.doctors.filter((doctor) => isDoctorAvailable(doctor, column.day, minute, schedule.timeZone));
  if (available.length === 1) return available[0]!.id;
  if (available.length === 0 || column.kind !== 'room') return undefined;
  const doctors = new Set(dayAppointments.filter((each) => each.roomId === column.roomId).map((each) => each.doctorId));
  if (doctors.size !== 1) return undefined;
  const [only] = doctors;
  return available.some((doctor) => doctor.id === only) ? only : undefined;
}

/** The dialog's opening values for a slot of a column: its start, room, doctor and the doctor's usual length. */
export function slotBooking(
  column: GridColumn,
  day: CalendarDay,
  minute: number,
  schedule: Pick<Schedule, 'doctors' | 'timeZone'>,
  dayAppointments: readonly ScheduledAppointment[],
): SlotBooking {
  const startsAt = instantAtMinute(day, minute, schedule.timeZone);
  const doctorId = guessSlotDoctor(column, minute, schedule, dayAppointments);
  const minutes = schedule.doctors.find((doctor) => doctor.id === doctorId)?.defaultAppointmentMinutes;
  return {
    startsAt,
    ...(minutes ? { endsAt: addMinutes(startsAt, minutes) } : {}),
    ...(column.kind === 'room' ? { roomId: column.roomId } : {}),
    ...(doctorId === undefined ? {} : { doctorId }),
  };
}
