/**
 * Which records of a kind a caller may list: with the full permission, the clinic's records in the caller's
 * branches; with only its created-only counterpart, the records the caller created (in any branch).
 */
export interface ViewScope {
  companyId: string;
  userId: string;
  /** The branches the caller works in. */
  branchIds: ReadonlySet<string>;
  only: 'branches' | 'created';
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
