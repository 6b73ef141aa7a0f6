import type { Db } from '../db/database.js';
import { perDatabase } from '../db/perDatabase.js';
import { serviceError } from '../errors.js';
import type { ViewScope } from './viewScope.js';

/** One requirement: a permission, or a list of which any one will do. */
export type Requirement = string | readonly string[];

/**
 * Who is calling, read once per request: the clinic, the group's permissions and the branches the user works in.
 * Every resolver asks this for what it needs before reading or writing, so the rules of access live here alone.
 */
export class Caller {
  constructor(
    readonly userId: string,
    readonly companyId: string,
    readonly permissions: ReadonlySet<string>,
    readonly branchIds: ReadonlySet<string>,
  ) {}

  has(permission: string): boolean {
    return this.permissions.has(permission);
  }

  /** FORBIDDEN unless every requirement holds (a list holds when the caller has any of its permissions). */
  require(...requirements: Requirement[]): void {
    for (const requirement of requirements) {
      const anyOf = typeof requirement === 'string' ? [requirement] : requirement;
      if (!anyOf.some((name) => this.permissions.has(name))) throw serviceError('FORBIDDEN');
    }
  }

  worksIn(branchId: string): boolean {
    return this.branchIds.has(branchId);
  }

  /** FORBIDDEN, naming the branch argument, unless the caller works in the branch. */
  requireBranch(branchId: string): void {
    if (!this.worksIn(branchId)) throw serviceError('FORBIDDEN', { field: 'branchId' });
  }

  /**
   * Which records of a kind the caller may see: with the full permission, the clinic's records in the caller's
   * branches; with only its created-only counterpart, the records the caller created (in any branch); FORBIDDEN
   * with neither.
   */
  scope(permission: string, createdPermission: string): ViewScope {
    const only = this.has(permission) ? 'branches' : this.has(createdPermission) ? 'created' : null;
    if (!only) throw serviceError('FORBIDDEN');
    return { companyId: this.companyId, userId: this.userId, branchIds: this.branchIds, only };
  }

  /** Whether a record of the clinic (its branch and creator) lies within a scope. */
  static inScope(scope: ViewScope, record: { company_id: string; branch_id: string; created_by: string | null }): boolean {
    if (record.company_id !== scope.companyId) return false;
    return scope.only === 'created' ? record.created_by === scope.userId : scope.branchIds.has(record.branch_id);
  }
}

class CallerStore {
  private readonly user;
  private readonly permissions;
  private readonly branches;

  constructor(db: Db) {
    this.user = db.prepare<[string], { companyId: string; groupId: string }>(
      'SELECT company_id AS companyId, group_id AS groupId FROM users WHERE id = ?',
    );
    this.permissions = db.prepare<[string], { permission: string }>('SELECT permission FROM group_permissions WHERE group_id = ?');
    this.branches = db.prepare<[string], { id: string }>('SELECT branch_id AS id FROM user_branches WHERE user_id = ?');
  }

  load(userId: string): Caller {
    const user = this.user.get(userId);
    if (!user) throw serviceError('UNAUTHENTICATED');
    return new Caller(
      userId,
      user.companyId,
      new Set(this.permissions.all(user.groupId).map((row) => row.permission)),
      new Set(this.branches.all(userId).map((row) => row.id)),
    );
  }
}

const store = perDatabase((db) => new CallerStore(db));

/** Reads the caller's clinic, permissions and branches; UNAUTHENTICATED when the user no longer exists. */
export function loadCaller(db: Db, userId: string): Caller {
  return store(db).load(userId);
}
