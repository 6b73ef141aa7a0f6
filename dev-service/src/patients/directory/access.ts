import type { Db } from '../../db/database.js';
import { serviceError } from '../../errors.js';

export const EDIT_PATIENT_PERMISSIONS = ['EDIT_PATIENTS_DETAILS', 'EDIT_PATIENT'] as const;

function permissionsOf(db: Db, userId: string): Set<string> {
  const rows = db
    .prepare('SELECT gp.permission FROM users u JOIN group_permissions gp ON gp.group_id = u.group_id WHERE u.id = ?')
    .all(userId) as { permission: string }[];
  return new Set(rows.map((row) => row.permission));
}

/** Refuses with FORBIDDEN unless the caller's group holds, for each entry, that permission or one of its list. */
export function requirePermissions(db: Db, userId: string, ...required: (string | readonly string[])[]): void {
  const held = permissionsOf(db, userId);
  for (const entry of required) {
    const options = typeof entry === 'string' ? [entry] : entry;
    if (!options.some((name) => held.has(name))) throw serviceError('FORBIDDEN');
  }
}

export function companyOf(db: Db, userId: string): string {
  const row = db.prepare('SELECT company_id AS companyId FROM users WHERE id = ?').get(userId) as { companyId: string } | undefined;
  if (!row) throw serviceError('UNAUTHENTICATED');
  return row.companyId;
}

/** Moving records to the recycle bin is a clinic-wide switch; DELETE_DISABLED while it is off. */
export function requireDeleteAllowed(db: Db, companyId: string): void {
  const row = db.prepare('SELECT allow_delete AS allowed FROM companies WHERE id = ?').get(companyId) as { allowed: number };
  if (row.allowed !== 1) throw serviceError('DELETE_DISABLED');
}
