import { describe, expect, it } from 'vitest';
import { rowMove, type RowMove } from './tableKeys';

describe('keyboard movement in the patient table', () => {
  it.each<[string, number, RowMove]>([
    ['ArrowDown', 0, { to: 1 }],
    ['ArrowDown', 4, { to: 4 }],
    ['ArrowUp', 3, { to: 2 }],
    ['ArrowUp', 0, { toSearch: true }],
    ['Home', 3, { to: 0 }],
    ['End', 1, { to: 4 }],
    ['Escape', 2, { toSearch: true }],
    ['a', 2, null],
  ])('%s on row %i of five', (key, index, expected) => {
    expect(rowMove(key, index, 5)).toEqual(expected);
  });
});
