import { describe, expect, it } from 'vitest';
import { grantedFrom } from '../access/accessLevel';
import { PERMISSION_NAMES } from '../../../src/gql/contract';
import { canOpenModule, moduleById, owningModule, visibleModulesFor } from './modules';

function visibleIds(permissions: readonly string[], analyticsVisible = true): string[] {
  return visibleModulesFor({ granted: grantedFrom(permissions), analyticsVisible }).map((module) => module.id);
}

describe('visible modules', () => {
  it('gives a user with no permissions only the modules everyone has', () => {
    expect(visibleIds([])).toEqual(['home', 'tasks', 'help']);
  });

  it('gives everything to a user granted every name, in navigation order', () => {
    expect(visibleIds(PERMISSION_NAMES)).toEqual([
      'home', 'calendar', 'patients', 'operations', 'tasks', 'finance', 'labs', 'messages', 'inbox', 'inventory',
      'reports', 'attendance', 'logs', 'settings', 'help',
    ]);
  });

  it.each<[string, readonly string[], string, boolean, boolean?]>([
    ['a created-only grant opens patients', ['VIEW_CREATED_PATIENTS_DETAILS'], 'patients', true],
    ['reports need analytics to be visible', ['VIEW_ANALYTICS_REPORTS'], 'reports', false, false],
    ['reports open with one analytics name', ['VIEW_ANALYTICS_TASKS'], 'reports', true],
    ['any inventory area opens inventory', ['VIEW_INVENTORY_RETURN'], 'inventory', true],
    ['a created-only inventory grant opens it', ['VIEW_CREATED_INVENTORY_USAGE'], 'inventory', true],
    ['a clinical settings area opens settings', ['DELETE_NOTE_TEMPLATE_GROUP'], 'settings', true],
    ['the branding area opens settings', ['EDIT_BRANDING_COLOR'], 'settings', true],
    ['editing patients alone does not open patients', ['EDIT_PATIENTS_DETAILS'], 'patients', false],
    ['the chat permission counts the inbox as visible', ['VIEW_SYSTEM_CHAT'], 'inbox', true],
  ])('%s', (_, permissions, id, expected, analyticsVisible = true) => {
    const module = moduleById(id);
    if (!module) throw new Error(`no module ${id}`);
    expect(canOpenModule(module, { granted: grantedFrom(permissions), analyticsVisible })).toBe(expected);
  });
});

describe('owningModule', () => {
  it.each([
    ['/', 'home'],
    ['/patients', 'patients'],
    ['/patients/12/edit', 'patients'],
    ['/finance/invoices/new', 'finance'],
    ['/settings/team/users/3', 'settings'],
    ['/help', 'help'],
    ['/patientsx', undefined],
    ['/my-pay', undefined],
    ['/home', undefined],
  ])('%s belongs to %s', (pathname, id) => {
    expect(owningModule(pathname)?.id).toBe(id);
  });
});
