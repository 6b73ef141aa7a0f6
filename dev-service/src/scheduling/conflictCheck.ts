import type { Caller } from '../access/caller.js';
import { clinicDay } from '../clinic/calendar.js';
import type { Db } from '../db/database.js';
import { serviceError } from '../errors.js';
import { calendarStore } from './calendarStore.js';
import { findConflicts, type Booking, type Conflict } from './conflicts.js';
import { EDIT_PERMISSIONS } from './statuses.js';
import { appointmentStore } from './store.js';

/** The conflicts a booking at a branch meets, leaving out the appointment being changed. */
export function bookingConflicts(db: Db, timeZone: string, branchId: string, booking: Booking, exceptId: string | null): Conflict[] {
  const calendar = calendarStore(db);
  const branch = calendar.branch(branchId);
  if (!branch) return [];
  const doctor = calendar.doctors(branchId).find((candidate) => candidate.user.id === booking.doctorId);
  const firstDay = clinicDay(timeZone, Date.parse(booking.startsAt)).toString();
  const lastDay = clinicDay(timeZone, Date.parse(booking.endsAt) - 1).toString();
  return findConflicts(booking, {
    timeZone,
    openingHours: branch.openingHours,
    breaks: branch.breaks,
    holidays: calendar.holidays(branchId, firstDay, lastDay),
    doctorHours: doctor?.workingHours ?? null,
    timeOff: calendar.timeOff(booking.doctorId, booking.startsAt, booking.endsAt),
    others: appointmentStore(db).holdingTime(booking.doctorId, booking.roomId, booking.startsAt, booking.endsAt, exceptId),
  });
}

/** Booking over a conflict is for staff who may edit appointments: anyone else asking for it is refused outright. */
export function requireOverrideAllowed(caller: Caller, overrideConflicts: boolean | null | undefined): boolean {
  if (!overrideConflicts) return false;
  if (!EDIT_PERMISSIONS.some((name) => caller.has(name))) throw serviceError('FORBIDDEN', { reason: 'OVERRIDE_NOT_ALLOWED' });
  return true;
}

/** CONFLICT with the conflicts, unless the write overrides them. */
export function refuseConflicts(conflicts: Conflict[], override: boolean): void {
  if (conflicts.length > 0 && !override) throw serviceError('CONFLICT', { reason: 'APPOINTMENT_CONFLICTS', conflicts });
}
