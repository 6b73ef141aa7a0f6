import { describe, expect, it } from 'vitest';
import type { WorkspaceContribution } from '../foundation/shell/modules/contribution';
import { MODULES } from '../foundation/shell/modules/modules';
import { assembleRegistry } from '../foundation/shell/modules/registry';
import { MODULE_CONTRIBUTIONS } from './modules';

/** The foundation's own screens (home, help) and the inbox, reached by its id, have no module folder. */
const FOUNDATION_SCREENS = new Set(['home', 'help', 'inbox']);

describe('the modules the app assembles', () => {
  it('gives every module of the table its screens through one contribution, in the table’s order', () => {
    const withScreens = MODULE_CONTRIBUTIONS.filter((module) => module.routes !== undefined).map((module) => module.id);
    expect(withScreens).toEqual(MODULES.map((module) => module.id).filter((id) => !FOUNDATION_SCREENS.has(id)));
  });

  it('has no two contributions for one module', () => {
    const ids = MODULE_CONTRIBUTIONS.map((module) => module.id);
    expect(new Set(ids).size).toBe(ids.length);
  });
});

describe('assembleRegistry', () => {
  const tab = { id: 'chart', order: 1, anyOf: 'always' } as const;
  const kind = { kind: 'NOTE', order: 1, anyOf: ['VIEW_TIMELINE_NOTE'] } as const;
  const command = { id: 'action:x', labelKey: 'x', order: 1, offered: () => true, leadsTo: () => '/' };
  const rule = { resolve: () => null };

  it.each<[string, WorkspaceContribution, string]>([
    ['a record tab', { recordTabs: [tab] }, 'record tab chart'],
    ['a timeline kind', { timelineKinds: [kind] }, 'timeline kind NOTE'],
    ['a palette command', { paletteCommands: [command] }, 'palette command action:x'],
    ['a notification kind', { notificationTargets: { Invoice: rule } }, 'notification kind Invoice'],
  ])('refuses two modules claiming the same %s', (_, contribution, claim) => {
    expect(() => assembleRegistry([contribution, {}, contribution])).toThrow(`Two modules contribute the ${claim}`);
  });

  it('orders each list by its order across modules, whatever the module order', () => {
    const registry = assembleRegistry([
      { recordTabs: [{ id: 'late', order: 30, anyOf: 'always' }], timelineKinds: [{ ...kind, kind: 'INVOICE', order: 9 }] },
      { recordTabs: [{ id: 'early', order: 10, anyOf: 'always' }, { id: 'middle', order: 20, anyOf: 'always' }], timelineKinds: [kind] },
    ]);
    expect(registry.recordTabs.map((entry) => entry.id)).toEqual(['early', 'middle', 'late']);
    expect(registry.timelineKinds.map((entry) => entry.kind)).toEqual(['NOTE', 'INVOICE']);
  });
});
