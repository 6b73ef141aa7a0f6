import { APPOINTMENT_STATUSES, type AppointmentStatus } from '../generated/contract.js';
import type { Requirement } from '../access/caller.js';

// The life of an appointment: which statuses may follow which, which end it and which free its time.

/** Statuses that end an appointment: it can no longer be edited, moved or resized. */
export const TERMINAL_STATUSES: ReadonlySet<AppointmentStatus> = new Set(['COMPLETED', 'CANCELED', 'NOSHOW', 'REJECTED', 'EXISTING']);

/** Statuses whose appointment no longer holds its doctor or room. */
export const INACTIVE_STATUSES: ReadonlySet<AppointmentStatus> = new Set(['CANCELED', 'NOSHOW', 'REJECTED']);

/** The statuses a new appointment may be booked with. */
export const INITIAL_STATUSES: ReadonlySet<AppointmentStatus> = new Set(['OPEN', 'PLANNED', 'CONFIRMED']);

const TRANSITIONS: Record<AppointmentStatus, readonly AppointmentStatus[]> = {
  OPEN: ['PLANNED', 'CONFIRMED', 'CHECKEDIN', 'DELAYED', 'CANCELED', 'NOSHOW', 'REJECTED'],
  PLANNED: ['CONFIRMED', 'CHECKEDIN', 'DELAYED', 'CANCELED', 'NOSHOW'],
  CONFIRMED: ['CHECKEDIN', 'WAITING', 'INPROGRESS', 'DELAYED', 'CANCELED', 'NOSHOW'],
  CHECKEDIN: ['WAITING', 'INPROGRESS', 'CANCELED', 'NOSHOW'],
  WAITING: ['CHECKEDIN', 'INPROGRESS', 'CANCELED', 'NOSHOW'],
  INPROGRESS: ['WAITING', 'COMPLETED', 'CANCELED'],
  DELAYED: ['CONFIRMED', 'CHECKEDIN', 'WAITING', 'INPROGRESS', 'CANCELED', 'NOSHOW'],
  COMPLETED: [],
  CANCELED: [],
  NOSHOW: [],
  REJECTED: [],
  EXISTING: [],
};

/** The statuses an appointment may move to, in the status order; only an online booking may be rejected. */
export function allowedNextStatuses(status: AppointmentStatus, isOnline: boolean): AppointmentStatus[] {
  const targets = TRANSITIONS[status] ?? [];
  return APPOINTMENT_STATUSES.filter((next) => targets.includes(next) && (next !== 'REJECTED' || isOnline));
}

export const BOOK_PERMISSIONS = ['ADD_APPOINTMENTS', 'ADD_NEW_APPOINTMENT'] as const;
export const EDIT_PERMISSIONS = ['EDIT_APPOINTMENTS', 'EDIT_APPOINTMENT'] as const;
export const DELETE_PERMISSIONS = ['DELETE_APPOINTMENTS', 'DELETE_APPOINTMENT'] as const;

/** The permissions of which one lets a caller move an appointment to the status. */
export function statusPermissions(status: AppointmentStatus): Requirement {
  if (status === 'CANCELED') return EDIT_PERMISSIONS;
  if (status === 'CONFIRMED') return ['CONFIRM_PENDING_APPOINTMENT', 'EDIT_APPOINTMENT_STATUS', ...EDIT_PERMISSIONS];
  return ['EDIT_APPOINTMENT_STATUS', ...EDIT_PERMISSIONS];
}

/** The time stamp a status change sets, if any. */
export const STATUS_STAMPS: Partial<Record<AppointmentStatus, 'confirmed_at' | 'checked_in_at' | 'started_at' | 'completed_at' | 'canceled_at'>> = {
  CONFIRMED: 'confirmed_at',
  CHECKEDIN: 'checked_in_at',
  INPROGRESS: 'started_at',
  COMPLETED: 'completed_at',
  CANCELED: 'canceled_at',
};
