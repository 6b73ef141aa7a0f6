import type { Db } from '../../db/database.js';
import { serviceError } from '../../errors.js';

export interface Caller {
  userId: string;
  companyId: string;
  permissions: ReadonlySet<string>;
  branchIds: ReadonlySet<string>;
}

/** The caller's clinic, group permissions and branches, read fresh for each operation. */
export function loadCaller(db: Db, userId: string): Caller {
  const user = db.prepare('SELECT company_id AS companyId, group_id AS groupId FROM users WHERE id = ?').get(userId) as
    | { companyId: string; groupId: string }
    | undefined;
  if (!user) throw serviceError('UNAUTHENTICATED');
  const permissions = db.prepare('SELECT permission FROM group_permissions WHERE group_id = ?').all(user.groupId) as { permission: string }[];
  const branches = db.prepare('SELECT branch_id AS id FROM user_branches WHERE user_id = ?').all(userId) as { id: string }[];
  return {
    userId,
    companyId: user.companyId,
    permissions: new Set(permissions.map((row) => row.permission)),
    branchIds: new Set(branches.map((row) => row.id)),
  };
}

/** FORBIDDEN unless the caller holds one of the permissions. */
export function requireAny(caller: Caller, ...names: string[]): void {
  if (!names.some((name) => caller.permissions.has(name))) throw serviceError('FORBIDDEN');
}
