import { describe, expect, it } from 'vitest';
import { grantedFrom } from '../../foundation/shell/access/accessLevel';
import { offeredTabs, tabStrip, type RecordTabId } from './recordTabs';
import { timelineKindsFor } from './timeline/timelineKinds';

// Twelve tabs: the four pinned ones and eight others.
const TWELVE: RecordTabId[] = [
  'overview', 'chart', 'operations', 'appointments', 'encounters', 'clinical', 'medical', 'invoices', 'payments',
  'files', 'family', 'tasks',
];

describe('tabStrip', () => {
  it.each<[string, RecordTabId[], string | undefined, RecordTabId, RecordTabId[]]>([
    ['a short set shows whole', ['overview', 'family', 'tasks'], 'tasks', 'tasks', ['overview', 'family', 'tasks']],
    ['no tab asked opens the first', ['overview', 'family', 'tasks'], undefined, 'overview', ['overview', 'family', 'tasks']],
    ['an unknown tab opens the first', ['overview', 'family', 'tasks'], 'nonsense', 'overview', ['overview', 'family', 'tasks']],
    ['a tab not offered opens the first', ['overview', 'family', 'tasks'], 'logs', 'overview', ['overview', 'family', 'tasks']],
    ['pinned tabs and the first others fill seven places', TWELVE, 'chart', 'chart',
      ['overview', 'chart', 'operations', 'appointments', 'encounters', 'invoices', 'payments']],
    ['a requested tab from the menu replaces the last other tab', TWELVE, 'files', 'files',
      ['overview', 'chart', 'operations', 'appointments', 'invoices', 'payments', 'files']],
    ['a pinned tab needs no place of another', TWELVE, 'payments', 'payments',
      ['overview', 'chart', 'operations', 'appointments', 'encounters', 'invoices', 'payments']],
  ])('%s', (_, offered, requested, active, shown) => {
    const strip = tabStrip(offered, requested);
    expect(strip.active).toBe(active);
    expect(strip.shown).toEqual(shown);
    expect([...strip.shown, ...strip.more].sort()).toEqual([...offered].sort());
    expect(strip.shown.length).toBeLessThanOrEqual(7);
  });
});

describe('offeredTabs', () => {
  it.each<[string, string[], RecordTabId[]]>([
    ['no permissions', [], ['overview', 'family', 'tasks']],
    ['a created-only appointment viewer', ['VIEW_CREATED_APPOINTMENTS'], ['overview', 'appointments', 'family', 'tasks']],
    ['the change log', ['VIEW_PATIENTS_DETAILS_LOGS'], ['overview', 'family', 'logs', 'tasks']],
    ['created-only clinical records: timeline, not encounters', ['VIEW_CREATED_CLINICAL'],
      ['overview', 'clinical', 'prescriptions', 'timeline', 'family', 'tasks']],
  ])('%s', (_, permissions, tabs) => {
    expect(offeredTabs(grantedFrom(permissions))).toEqual(tabs);
  });

  it('offers the encounter kind of the timeline to a created-only clinical viewer', () => {
    expect(timelineKindsFor(grantedFrom(['VIEW_CREATED_CLINICAL']))).toEqual(['ENCOUNTER']);
  });
});
