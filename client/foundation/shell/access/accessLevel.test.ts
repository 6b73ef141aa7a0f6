import { describe, expect, it } from 'vitest';
import { accessLevel, grantedFrom, hasAnyOf } from './accessLevel';
import type { PermissionName } from '../../../src/gql/contract';

describe('accessLevel', () => {
  it.each<[string, readonly string[], PermissionName, string]>([
    ['a granted name', ['VIEW_PATIENTS_DETAILS'], 'VIEW_PATIENTS_DETAILS', 'all'],
    ['a created-only grant of a view name', ['VIEW_CREATED_PATIENTS_DETAILS'], 'VIEW_PATIENTS_DETAILS', 'created'],
    ['both grants: all wins', ['VIEW_CREATED_APPOINTMENTS', 'VIEW_APPOINTMENTS'], 'VIEW_APPOINTMENTS', 'all'],
    ['claims map to the singular counterpart', ['VIEW_CREATED_CLAIM'], 'VIEW_CLAIMS', 'created'],
    ['a created-only name itself', ['VIEW_CREATED_TASKS'], 'VIEW_CREATED_TASKS', 'created'],
    ['a created-only name not granted, its view name granted', ['VIEW_TASKS'], 'VIEW_CREATED_TASKS', 'none'],
    ['a view name without a counterpart', ['VIEW_CREATED_PATIENTS_DETAILS'], 'VIEW_DASHBOARD', 'none'],
    ['a non-view name is never created-only', ['VIEW_CREATED_PATIENTS_DETAILS'], 'EDIT_PATIENTS_DETAILS', 'none'],
    ['nothing granted', [], 'VIEW_LOGS', 'none'],
  ])('%s', (_, permissions, name, level) => {
    expect(accessLevel(grantedFrom(permissions), name)).toBe(level);
  });

  it('ignores names the client does not know, and duplicates', () => {
    const granted = grantedFrom(['VIEW_LOGS', 'VIEW_TELEPORTER', 'view_sms', 'VIEW_LOGS', '']);
    expect([...granted]).toEqual(['VIEW_LOGS']);
  });

  it('passes "any of" when one name gives some access', () => {
    const granted = grantedFrom(['VIEW_CREATED_LAB']);
    expect(hasAnyOf(granted, ['VIEW_EXPENSES', 'VIEW_LAB'])).toBe(true);
    expect(hasAnyOf(granted, 'VIEW_EXPENSES')).toBe(false);
    expect(hasAnyOf(granted, [])).toBe(false);
  });
});
