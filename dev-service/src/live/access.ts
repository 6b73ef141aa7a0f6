import { GraphQLError } from 'graphql';
import type { Db } from '../db/database.js';
import { serviceError } from '../errors.js';
import { visiblePatient } from '../patients/patientAccess.js';

export interface CallerAccess {
  companyId: string;
  permissions: Set<string>;
  branchIds: Set<string>;
}

/** The caller's clinic, permissions and branches, read fresh for each subscription. */
export function callerAccess(db: Db, userId: string): CallerAccess {
  const user = db.prepare('SELECT company_id AS companyId, group_id AS groupId FROM users WHERE id = ?').get(userId) as
    | { companyId: string; groupId: string }
    | undefined;
  if (!user) throw serviceError('UNAUTHENTICATED');
  const permissions = db.prepare('SELECT permission FROM group_permissions WHERE group_id = ?').all(user.groupId) as { permission: string }[];
  const branches = db.prepare('SELECT branch_id AS id FROM user_branches WHERE user_id = ?').all(userId) as { id: string }[];
  return {
    companyId: user.companyId,
    permissions: new Set(permissions.map((row) => row.permission)),
    branchIds: new Set(branches.map((row) => row.id)),
  };
}

/** FORBIDDEN unless the caller works in the branch and (when one is named) holds the permission. */
export function requireBranch(access: CallerAccess, branchId: string, anyOf: readonly string[] | null): void {
  if (!access.branchIds.has(branchId)) throw serviceError('FORBIDDEN', { field: 'branchId' });
  if (anyOf && !anyOf.some((name) => access.permissions.has(name))) throw serviceError('FORBIDDEN');
}

/**
 * Nothing unless the caller may open the patient exactly as the `patient` query would (clinic, branches or
 * created-only, recycle bin); otherwise FORBIDDEN on patientId, the same answer for an unknown id as for a patient
 * out of reach, so a subscription tells nothing about who exists.
 */
export function requireVisiblePatient(db: Db, userId: string, patientId: string): void {
  try {
    visiblePatient(db, userId, patientId);
  } catch (error) {
    const code = error instanceof GraphQLError ? error.extensions.code : undefined;
    if (code === 'FORBIDDEN' || code === 'NOT_FOUND') throw serviceError('FORBIDDEN', { field: 'patientId' });
    throw error;
  }
}
