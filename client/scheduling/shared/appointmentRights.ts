import { hasAnyOf, type Granted } from '../../foundation/shell/access/accessLevel';
import type { AppointmentStatus } from './appointmentStatus';

// What a user may do with appointments; each rule is one any-of list of permissions.

const EDIT = ['EDIT_APPOINTMENTS', 'EDIT_APPOINTMENT'] as const;

export function mayBook(granted: Granted): boolean {
  return hasAnyOf(granted, ['ADD_APPOINTMENTS', 'ADD_NEW_APPOINTMENT']);
}

/** Edit, move, resize, rebook and book over a conflict. */
export function mayEdit(granted: Granted): boolean {
  return hasAnyOf(granted, [...EDIT]);
}

/** Whether the user may move an appointment to the status. */
export function mayChangeStatusTo(granted: Granted, status: AppointmentStatus): boolean {
  if (status === 'CANCELED') return hasAnyOf(granted, [...EDIT]);
  if (status === 'CONFIRMED') return hasAnyOf(granted, ['CONFIRM_PENDING_APPOINTMENT', 'EDIT_APPOINTMENT_STATUS', ...EDIT]);
  return hasAnyOf(granted, ['EDIT_APPOINTMENT_STATUS', ...EDIT]);
}

/** The statuses the service allows next that the user may choose. */
export function statusChoices(granted: Granted, allowed: readonly AppointmentStatus[]): AppointmentStatus[] {
  return allowed.filter((status) => mayChangeStatusTo(granted, status));
}
