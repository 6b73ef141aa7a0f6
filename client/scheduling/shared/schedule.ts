import type { CalendarDay } from '../../foundation/locale/dates/calendarDays';
import type { AppointmentStatus } from './appointmentStatus';
import type { WeeklyHours } from './weeklyHours';

// The branch's schedule and its appointments as the calendar's rules read them, with the weekly hours already read.

export interface ScheduleRoom {
  readonly id: string;
  readonly name: string;
  readonly order: number;
  readonly isDisabled: boolean;
}

export interface ScheduleDoctor {
  readonly id: string;
  readonly name: string;
  /** Null: the doctor works whenever the branch is open. */
  readonly workingHours: WeeklyHours | null;
  readonly defaultAppointmentMinutes: number | null;
  readonly timeOff: readonly { readonly startsAt: string; readonly endsAt: string }[];
}

export interface Holiday {
  readonly name: string;
  readonly startsOn: CalendarDay;
  readonly endsOn: CalendarDay;
}

export interface Schedule {
  readonly timeZone: string;
  readonly slotMinutes: number;
  readonly firstDayOfWeek: number;
  readonly openingHours: WeeklyHours;
  readonly breaks: WeeklyHours;
  readonly holidays: readonly Holiday[];
  readonly rooms: readonly ScheduleRoom[];
  readonly doctors: readonly ScheduleDoctor[];
}

/** What the calendar's rules need of an appointment. */
export interface ScheduledAppointment {
  readonly id: string;
  readonly status: AppointmentStatus;
  readonly startsAt: string;
  readonly endsAt: string;
  readonly doctorId: string;
  readonly doctorName: string;
  readonly roomId: string | null;
}

/** The holiday that covers a day (both of its days included), if any. */
export function holidayOn(holidays: readonly Holiday[], day: CalendarDay): Holiday | undefined {
  return holidays.find((holiday) => holiday.startsOn <= day && day <= holiday.endsOn);
}
