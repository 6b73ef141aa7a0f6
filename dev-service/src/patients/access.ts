import { Caller, type Requirement } from '../access/caller.js';
import type { ViewScope } from '../access/viewScope.js';
import type { RequestContext } from '../context.js';
import type { Db } from '../db/database.js';
import { serviceError } from '../errors.js';
import { loadPatientRow, type PatientRecordRow } from './row.js';

/** Either permission lets a caller change a patient's details. */
export const EDIT_PATIENT = ['EDIT_PATIENTS_DETAILS', 'EDIT_PATIENT'] as const;

/** What a caller may see of patients: all in their branches, or only those they registered. FORBIDDEN otherwise. */
export function patientScope(caller: Caller): ViewScope {
  return caller.scope('VIEW_PATIENTS_DETAILS', 'VIEW_CREATED_PATIENTS_DETAILS');
}

/** Whether a patient row lies within what a scope may see. */
export function patientInScope(scope: ViewScope, row: PatientRecordRow): boolean {
  return Caller.inScope(scope, row);
}

/** A patient the caller may see, or NOT_FOUND (unknown, in the recycle bin or outside the caller's view). */
export function visiblePatient(db: Db, caller: Caller, id: string): PatientRecordRow {
  const scope = patientScope(caller);
  const row = loadPatientRow(db, id);
  if (!row || !patientInScope(scope, row)) throw serviceError('NOT_FOUND');
  return row;
}

/** A patient the caller may see and meets the requirements for; FORBIDDEN (a missing permission) before NOT_FOUND. */
export function openPatient(context: RequestContext, id: string, ...requirements: Requirement[]): PatientRecordRow {
  const caller = context.caller();
  caller.require(...requirements);
  return visiblePatient(context.services.db, caller, id);
}

/**
 * Nothing when the caller may open the patient exactly as the `patient` query would; otherwise FORBIDDEN on
 * patientId, the same answer for an unknown id as for a patient out of reach, so a subscription tells nothing about
 * who exists.
 */
export function requireSubscribablePatient(context: RequestContext, id: string): void {
  const caller = context.caller();
  const scope = (() => {
    try {
      return patientScope(caller);
    } catch {
      return null;
    }
  })();
  const row = scope ? loadPatientRow(context.services.db, id) : null;
  if (!scope || !row || !patientInScope(scope, row)) throw serviceError('FORBIDDEN', { field: 'patientId' });
}
