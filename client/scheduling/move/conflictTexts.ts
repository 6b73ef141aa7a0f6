import { APPOINTMENT_CONFLICT_KINDS, type AppointmentConflictKind } from '../../src/gql/contract';

/** The kinds of the conflicts a refusal carries, once each, in the contract's order; unknown kinds are dropped. */
export function conflictKinds(extensions: Readonly<Record<string, unknown>>): AppointmentConflictKind[] {
  const listed = Array.isArray(extensions.conflicts) ? extensions.conflicts : [];
  const kinds = new Set(listed.map((conflict) => (typeof conflict === 'object' && conflict !== null ? (conflict as { kind?: unknown }).kind : undefined)));
  return APPOINTMENT_CONFLICT_KINDS.filter((kind) => kinds.has(kind));
}
