import { describe, expect, it } from 'vitest';
import { tabStrip, type RecordTabId } from './recordTabs';

const PINNED: ReadonlySet<RecordTabId> = new Set(['overview', 'appointments', 'invoices', 'payments']);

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
    const strip = tabStrip(offered, requested, PINNED);
    expect(strip.active).toBe(active);
    expect(strip.shown).toEqual(shown);
    expect([...strip.shown, ...strip.more].sort()).toEqual([...offered].sort());
    expect(strip.shown.length).toBeLessThanOrEqual(7);
  });
});
