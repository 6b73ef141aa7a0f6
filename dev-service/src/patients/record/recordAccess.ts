import type { RequestContext } from '../../context.js';
import { serviceError } from '../../errors.js';
import { callerAccess, type CallerAccess } from '../../live/access.js';
import { visiblePatient } from '../patientAccess.js';
import type { PatientRecordRow } from '../patientRow.js';

export const EDIT_PATIENT = ['EDIT_PATIENTS_DETAILS', 'EDIT_PATIENT'] as const;

/** The caller's clinic, permissions and branches. */
export function callerOf(context: RequestContext): CallerAccess & { userId: string } {
  const { userId } = context.viewer();
  return { ...callerAccess(context.services.db, userId), userId };
}

/** FORBIDDEN unless the caller holds one of the permissions. */
export function requireAny(caller: CallerAccess, anyOf: readonly string[]): void {
  if (!anyOf.some((name) => caller.permissions.has(name))) throw serviceError('FORBIDDEN');
}

/** A patient the caller may see and holds one of the permissions for; FORBIDDEN before NOT_FOUND. */
export function patientFor(context: RequestContext, patientId: string, anyOf: readonly string[] | null): PatientRecordRow {
  const caller = callerOf(context);
  if (anyOf) requireAny(caller, anyOf);
  return visiblePatient(context.services.db, caller.userId, patientId);
}
