import type { AppointmentStatus } from '../../src/gql/contract';

// The appointment statuses' groups. The statuses themselves, in the clinic's order, are the contract's.

export { APPOINTMENT_STATUSES, type AppointmentStatus } from '../../src/gql/contract';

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
