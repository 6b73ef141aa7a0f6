// The appointment statuses in the clinic's order (every status list and filter follows it), and their groups.

export const APPOINTMENT_STATUSES = [
  'OPEN',
  'PLANNED',
  'CONFIRMED',
  'CHECKEDIN',
  'WAITING',
  'INPROGRESS',
  'DELAYED',
  'COMPLETED',
  'CANCELED',
  'NOSHOW',
  'REJECTED',
  'EXISTING',
] as const;

export type AppointmentStatus = (typeof APPOINTMENT_STATUSES)[number];

const TERMINAL: ReadonlySet<AppointmentStatus> = new Set(['COMPLETED', 'CANCELED', 'NOSHOW', 'REJECTED', 'EXISTING']);
const INACTIVE: ReadonlySet<AppointmentStatus> = new Set(['CANCELED', 'NOSHOW', 'REJECTED']);

/** A finished appointment: it can no longer be edited, moved or resized. */
export function isTerminalStatus(status: AppointmentStatus): boolean {
  return TERMINAL.has(status);
}

/** An appointment that no longer holds its doctor's time. */
export function isInactiveStatus(status: AppointmentStatus): boolean {
  return INACTIVE.has(status);
}
