import type { AppointmentConflictKind } from '../generated/contract.js';
import { dayParts, instantAtMinute, instantOf, isoOf } from './zonedTime.js';
import { breakRanges, openRanges, workingRanges, type MinuteRange, type WeeklyHours } from './weeklyHours.js';

// The clinic's conflict rules. A booking conflicts with:
// - another active appointment of the same room (ROOM_OVERLAP) or the same doctor (DOCTOR_OVERLAP) that overlaps it;
// - every part of it outside the branch's opening hours of its day (OUTSIDE_BRANCH_HOURS), inside a branch break
//   (BRANCH_BREAK), on a branch holiday (BRANCH_HOLIDAY, the whole day's part);
// - every part outside the doctor's own working hours, when the doctor has any (OUTSIDE_DOCTOR_HOURS), and inside
//   the doctor's time off (DOCTOR_TIME_OFF).
// Intervals are half-open, so an appointment that ends when the next begins does not overlap it. The caller passes
// only other appointments that still hold their time (not inactive, not deleted, not the appointment being changed).

export interface Conflict {
  kind: AppointmentConflictKind;
  appointmentId: string | null;
  from: string;
  to: string;
}

export interface BookedTime {
  id: string;
  doctorId: string;
  roomId: string | null;
  startsAt: string;
  endsAt: string;
}

export interface ConflictContext {
  timeZone: string;
  openingHours: WeeklyHours;
  breaks: WeeklyHours;
  holidays: { startsOn: string; endsOn: string }[];
  /** Null: the doctor works whenever the branch is open. */
  doctorHours: WeeklyHours | null;
  timeOff: { startsAt: string; endsAt: string }[];
  /** Other appointments that may overlap: the doctor's and the room's. */
  others: BookedTime[];
}

export interface Booking {
  doctorId: string;
  roomId: string | null;
  startsAt: string;
  endsAt: string;
}

function later(a: string, b: string): string {
  return a > b ? a : b;
}

function earlier(a: string, b: string): string {
  return a < b ? a : b;
}

/** The parts of [from, to) that the ranges do not cover. */
function uncovered(from: number, to: number, ranges: MinuteRange[]): MinuteRange[] {
  const gaps: MinuteRange[] = [];
  let at = from;
  for (const [open, close] of [...ranges].sort((x, y) => x[0] - y[0])) {
    if (close <= at) continue;
    if (open >= to) break;
    if (open > at) gaps.push([at, open]);
    at = Math.max(at, close);
    if (at >= to) break;
  }
  if (at < to) gaps.push([at, to]);
  return gaps;
}

/** The parts of [from, to) inside the ranges. */
function covered(from: number, to: number, ranges: MinuteRange[]): MinuteRange[] {
  return ranges
    .map(([open, close]) => [Math.max(open, from), Math.min(close, to)] as MinuteRange)
    .filter(([a, b]) => a < b)
    .sort((x, y) => x[0] - y[0]);
}

export function findConflicts(booking: Booking, context: ConflictContext): Conflict[] {
  const conflicts: Conflict[] = [];
  const { startsAt, endsAt } = booking;

  for (const other of context.others) {
    if (!(other.startsAt < endsAt && startsAt < other.endsAt)) continue;
    const clash = { appointmentId: other.id, from: later(startsAt, other.startsAt), to: earlier(endsAt, other.endsAt) };
    if (booking.roomId !== null && other.roomId === booking.roomId) conflicts.push({ kind: 'ROOM_OVERLAP', ...clash });
    if (other.doctorId === booking.doctorId) conflicts.push({ kind: 'DOCTOR_OVERLAP', ...clash });
  }

  const { timeZone } = context;
  for (const part of dayParts(instantOf(startsAt), instantOf(endsAt), timeZone)) {
    const at = (minute: number) => isoOf(instantAtMinute(part.day, minute, timeZone));
    const add = (kind: AppointmentConflictKind, ranges: MinuteRange[]) => {
      for (const [a, b] of ranges) {
        conflicts.push({
          kind,
          appointmentId: null,
          from: a === part.fromMinute ? isoOf(part.from) : at(a),
          to: b === part.toMinute ? isoOf(part.to) : at(b),
        });
      }
    };
    const day = part.day.toString();
    const weekday = part.day.dayOfWeek % 7;
    const { fromMinute: a, toMinute: b } = part;
    if (context.holidays.some((holiday) => holiday.startsOn <= day && day <= holiday.endsOn)) {
      add('BRANCH_HOLIDAY', [[a, b]]);
    }
    add('OUTSIDE_BRANCH_HOURS', uncovered(a, b, openRanges(context.openingHours, weekday)));
    add('BRANCH_BREAK', covered(a, b, breakRanges(context.breaks, weekday)));
    if (context.doctorHours !== null) add('OUTSIDE_DOCTOR_HOURS', uncovered(a, b, workingRanges(context.doctorHours, weekday)));
  }

  for (const off of context.timeOff) {
    if (off.startsAt < endsAt && startsAt < off.endsAt) {
      conflicts.push({ kind: 'DOCTOR_TIME_OFF', appointmentId: null, from: later(startsAt, off.startsAt), to: earlier(endsAt, off.endsAt) });
    }
  }
  return conflicts;
}
