import type { Db } from '../db/database.js';
import { serviceError } from '../errors.js';
import { viewScope, type ViewScope } from '../lists/viewScope.js';
import { loadPatientRow, type PatientRecordRow } from './patientRow.js';

/** Whether a patient row lies within what a scope may see. */
export function patientInScope(db: Db, scope: ViewScope, row: PatientRecordRow): boolean {
  if (row.company_id !== scope.companyId) return false;
  if (scope.only === 'created') return row.created_by === scope.userId;
  return db.prepare('SELECT 1 FROM user_branches WHERE user_id = ? AND branch_id = ?').get(scope.userId, row.branch_id) !== undefined;
}

/** What a caller may see of patients: all in their branches, or only those they registered. FORBIDDEN otherwise. */
export function patientViewScope(db: Db, userId: string): ViewScope {
  return viewScope(db, userId, 'VIEW_PATIENTS_DETAILS', 'VIEW_CREATED_PATIENTS_DETAILS');
}

/** A patient the caller may see, or NOT_FOUND (unknown, in the recycle bin or outside the caller's view). */
export function visiblePatient(db: Db, userId: string, id: string): PatientRecordRow {
  const scope = patientViewScope(db, userId);
  const row = loadPatientRow(db, id);
  if (!row || !patientInScope(db, scope, row)) throw serviceError('NOT_FOUND');
  return row;
}
