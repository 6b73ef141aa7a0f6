import { APPOINTMENT_CONFLICT_KINDS, type AppointmentConflictKind } from '../../src/gql/contract';

// The clashes the service reports for a time, as the dialog lists them.

export interface Conflict {
  readonly kind: AppointmentConflictKind;
  readonly appointmentId?: string | null;
  readonly from: string;
  readonly to: string;
}

const KINDS: ReadonlySet<string> = new Set(APPOINTMENT_CONFLICT_KINDS);

/** The conflicts of an answer or a refusal's `extensions.conflicts`, without entries of a kind this version does not know. */
export function knownConflicts(value: unknown): Conflict[] {
  if (!Array.isArray(value)) return [];
  return value.filter(
    (entry): entry is Conflict =>
      typeof entry === 'object' &&
      entry !== null &&
      KINDS.has((entry as Conflict).kind) &&
      typeof (entry as Conflict).from === 'string' &&
      typeof (entry as Conflict).to === 'string',
  );
}
