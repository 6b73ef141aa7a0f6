import { describe, expect, it } from 'vitest';
import { firstStop, moveFocus, orderItems, type GridItem, type GridKey } from './gridNavigation';

const slot = (column: string, start: number): GridItem => ({ key: `${column}@${start}`, kind: 'slot', start });
const block = (key: string, start: number): GridItem => ({ key, kind: 'block', start });

// Column A: slots at 0, 30, 60 and a block at 30; B: a block at 45 and slots at 0, 60; C: nothing to focus; D: one slot.
const columns = [
  orderItems([slot('A', 0), slot('A', 30), slot('A', 60), block('a-visit', 30)]),
  orderItems([slot('B', 60), block('b-visit', 45), slot('B', 0)]),
  [],
  [slot('D', 90)],
];

describe('walking the grid by keyboard', () => {
  it('orders a column by start, a block before the slot it shares', () => {
    expect(columns[0]!.map((item) => item.key)).toEqual(['A@0', 'a-visit', 'A@30', 'A@60']);
    expect(firstStop(columns)).toBe('A@0');
    expect(firstStop([[], [block('x', 10)]])).toBe('x');
  });

  it.each<[string, string, GridKey, 'ltr' | 'rtl', string | null]>([
    ['down within the column', 'A@0', 'ArrowDown', 'ltr', 'a-visit'],
    ['up at the top stays', 'A@0', 'ArrowUp', 'ltr', null],
    ['down at the bottom stays', 'A@60', 'ArrowDown', 'ltr', null],
    ['Home and End', 'A@30', 'Home', 'ltr', 'A@0'],
    ['End', 'A@0', 'End', 'ltr', 'A@60'],
    ['right: the last item starting at or before', 'A@60', 'ArrowRight', 'ltr', 'B@60'],
    ['right from a block: the block before', 'a-visit', 'ArrowRight', 'ltr', 'B@0'],
    ['left from a later block lands on the first item of its start', 'b-visit', 'ArrowLeft', 'ltr', 'a-visit'],
    ['right skips a column with nothing to focus, else the top', 'B@0', 'ArrowRight', 'ltr', 'D@90'],
    ['right to left: Left goes to the next column', 'A@60', 'ArrowLeft', 'rtl', 'B@60'],
    ['right to left: Right goes back', 'b-visit', 'ArrowRight', 'rtl', 'a-visit'],
    ['no column before the first', 'A@0', 'ArrowRight', 'rtl', null],
  ])('%s', (_, from, key, direction, expected) => {
    expect(moveFocus(columns, from, key, direction)).toBe(expected);
  });
});
