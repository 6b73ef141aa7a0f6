import { describe, expect, it } from 'vitest';
import { tabMove } from './tabKeys';

describe('keyboard movement between the list tabs', () => {
  it.each<[string, number, boolean, number | null]>([
    ['ArrowRight', 0, false, 1],
    ['ArrowRight', 4, false, 0],
    ['ArrowLeft', 0, false, 4],
    ['ArrowLeft', 0, true, 1],
    ['ArrowRight', 2, true, 1],
    ['Home', 3, false, 0],
    ['End', 1, true, 4],
    ['ArrowDown', 1, false, null],
  ])('%s from tab %i (right to left: %s) goes to %s', (key, index, rtl, expected) => {
    expect(tabMove(key, index, 5, rtl)).toBe(expected);
  });
});
