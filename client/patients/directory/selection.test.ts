import { describe, expect, it } from 'vitest';
import { NO_SELECTION, selectedUnder, toggleRow, togglePage } from './selection';

const ids = (set: ReadonlySet<string>) => [...set].sort();

describe('the row selection', () => {
  it('empties when the filter changes, and does not come back with the old filter', () => {
    const chosen = toggleRow(toggleRow(NO_SELECTION, 'f1', 'p1'), 'f1', 'p2');
    expect(ids(selectedUnder(chosen, 'f1'))).toEqual(['p1', 'p2']);
    expect(ids(selectedUnder(chosen, 'f2'))).toEqual([]);
    const underNew = toggleRow(chosen, 'f2', 'p3');
    expect(ids(selectedUnder(underNew, 'f1'))).toEqual([]);
    expect(ids(selectedUnder(underNew, 'f2'))).toEqual(['p3']);
  });

  it.each<[string, string[], string[], string[]]>([
    ['selects the whole page, keeping rows of other pages', ['x9', 'p1'], ['p1', 'p2'], ['p1', 'p2', 'x9']],
    ['clears the page when all of it is selected', ['x9', 'p1', 'p2'], ['p1', 'p2'], ['x9']],
    ['selects nothing on an empty page', ['x9'], [], ['x9']],
  ])('%s', (_, before, page, after) => {
    const start = { filterKey: 'f', ids: new Set(before) };
    expect(ids(selectedUnder(togglePage(start, 'f', page), 'f'))).toEqual(after);
  });

  it('unselects a selected row', () => {
    expect(ids(toggleRow({ filterKey: 'f', ids: new Set(['a', 'b']) }, 'f', 'a').ids)).toEqual(['b']);
  });
});
