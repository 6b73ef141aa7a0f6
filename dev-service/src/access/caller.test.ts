import { describe, expect, it } from 'vitest';
import { Caller, type Requirement } from './caller.js';

const codeOf = (act: () => unknown) => {
  try {
    act();
    return 'allowed';
  } catch (error) {
    return (error as { extensions?: { code?: string } }).extensions?.code;
  }
};

// Works at Karrada only; may edit, and may see only the invoices they created.
const caller = new Caller('user-1', 'clinic-1', new Set(['EDIT_PATIENT', 'VIEW_CREATED_INVOICE']), new Set(['karrada']));

describe('caller', () => {
  it.each<[string, Requirement[], string]>([
    ['one held permission', ['EDIT_PATIENT'], 'allowed'],
    ['one permission not held', ['DELETE_PATIENT'], 'FORBIDDEN'],
    ['a list with one held', [['EDIT_PATIENTS_DETAILS', 'EDIT_PATIENT']], 'allowed'],
    ['a list with none held', [['EDIT_PATIENTS_DETAILS', 'DELETE_PATIENT']], 'FORBIDDEN'],
    ['two requirements, the second not met', ['EDIT_PATIENT', ['DELETE_PATIENT']], 'FORBIDDEN'],
    ['an empty list', [[]], 'FORBIDDEN'],
  ])('require: %s', (_case, requirements, answer) => {
    expect(codeOf(() => caller.require(...requirements))).toBe(answer);
  });

  it.each([
    ['the full permission', 'EDIT_PATIENT', 'NONE', 'branches'],
    ['the created-only permission', 'VIEW_INVOICE', 'VIEW_CREATED_INVOICE', 'created'],
    ['neither', 'VIEW_INVOICE', 'VIEW_ANYTHING', 'FORBIDDEN'],
  ])('scope with %s', (_case, permission, created, answer) => {
    let only: string | undefined;
    const refusal = codeOf(() => (only = caller.scope(permission, created).only));
    expect(only ?? refusal).toBe(answer);
  });

  it.each([
    ['branches', { company_id: 'clinic-1', branch_id: 'karrada', created_by: 'someone' }, true],
    ['branches', { company_id: 'clinic-1', branch_id: 'mansour', created_by: 'user-1' }, false],
    ['branches', { company_id: 'clinic-2', branch_id: 'karrada', created_by: 'user-1' }, false],
    ['created', { company_id: 'clinic-1', branch_id: 'mansour', created_by: 'user-1' }, true],
    ['created', { company_id: 'clinic-1', branch_id: 'karrada', created_by: 'someone' }, false],
    ['created', { company_id: 'clinic-1', branch_id: 'karrada', created_by: null }, false],
    ['created', { company_id: 'clinic-2', branch_id: 'karrada', created_by: 'user-1' }, false],
  ] as const)('a %s scope holds %o: %s', (only, record, inside) => {
    const scope = only === 'branches' ? caller.scope('EDIT_PATIENT', 'NONE') : caller.scope('VIEW_INVOICE', 'VIEW_CREATED_INVOICE');
    expect(Caller.inScope(scope, record)).toBe(inside);
  });

  it('refuses another branch naming the argument', () => {
    expect(() => caller.requireBranch('mansour')).toThrow(expect.objectContaining({ extensions: { code: 'FORBIDDEN', field: 'branchId' } }));
    expect(codeOf(() => caller.requireBranch('karrada'))).toBe('allowed');
  });
});
