import type { Db } from '../db/database.js';
import { serviceError } from '../errors.js';

/**
 * Which records of a kind a caller may list: with the full permission, the clinic's records in the caller's
 * branches; with only its created-only counterpart, the records the caller created (in any branch).
 */
export interface ViewScope {
  companyId: string;
  userId: string;
  only: 'branches' | 'created';
}

export function viewScope(db: Db, userId: string, permission: string, createdPermission: string): ViewScope {
  const user = db.prepare('SELECT company_id AS companyId, group_id AS groupId FROM users WHERE id = ?').get(userId) as
    | { companyId: string; groupId: string }
    | undefined;
  if (!user) throw serviceError('UNAUTHENTICATED');
  const granted = (name: string) =>
    db.prepare('SELECT 1 FROM group_permissions WHERE group_id = ? AND permission = ?').get(user.groupId, name) !== undefined;
  if (granted(permission)) return { companyId: user.companyId, userId, only: 'branches' };
  if (granted(createdPermission)) return { companyId: user.companyId, userId, only: 'created' };
  throw serviceError('FORBIDDEN');
}

/**
 * The SQL condition of a scope over a table alias with `company_id`, `branch_id` and `created_by` columns; it reads
 * the named parameters of `scopeParameters`.
 */
export function scopeCondition(alias: string, scope: ViewScope): string {
  const limit =
    scope.only === 'created'
      ? `${alias}.created_by = @scopeUserId`
      : `${alias}.branch_id IN (SELECT branch_id FROM user_branches WHERE user_id = @scopeUserId)`;
  return `${alias}.company_id = @scopeCompanyId AND ${limit}`;
}

export function scopeParameters(scope: ViewScope): { scopeCompanyId: string; scopeUserId: string } {
  return { scopeCompanyId: scope.companyId, scopeUserId: scope.userId };
}
