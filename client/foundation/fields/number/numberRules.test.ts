import { describe, expect, it } from 'vitest';
import { repeatDelay } from './holdRepeat';
import {
  commitValue,
  decimalsOf,
  effectiveStep,
  moveSteps,
  readTyped,
  sanitizeTyped,
  scrubSteps,
  type NumberGrid,
} from './numberRules';

const EN = { group: ',', decimal: '.' };
const grid = (min: number, max: number, step: number, digits: number): NumberGrid => ({ min, max, step, digits });

describe('fraction digits and steps', () => {
  it.each([
    [1, 0],
    [0.5, 1],
    [0.25, 2],
    [0.0001, 4],
    [1e-7, 7],
    [-2.5, 1],
  ])('%d has %i decimals', (value, decimals) => {
    expect(decimalsOf(value)).toBe(decimals);
  });

  it.each([
    [undefined, 1],
    [0, 1],
    [-3, 1],
    [0.5, 0.5],
  ])('a step of %s counts as %d', (step, effective) => {
    expect(effectiveStep(step)).toBe(effective);
  });
});

describe('typing', () => {
  it.each([
    ['١٢٣', { allowDecimal: false, allowMinus: false }, '123'],
    ['۴۵', { allowDecimal: false, allowMinus: false }, '45'],
    ['١٢\u066b٥', { allowDecimal: true, allowMinus: false }, '12.5'],
    ['12.5', { allowDecimal: false, allowMinus: false }, '125'],
    ['1,234 kg', { allowDecimal: false, allowMinus: false }, '1,234'],
    ['-4', { allowDecimal: false, allowMinus: false }, '4'],
    ['-4', { allowDecimal: false, allowMinus: true }, '-4'],
    ['abc', { allowDecimal: true, allowMinus: true }, ''],
  ])('%j with %j keeps %j', (text, rules, kept) => {
    expect(sanitizeTyped(text, { marks: EN, ...rules })).toBe(kept);
  });

  it.each([
    ['', { kind: 'blank' }],
    ['  ', { kind: 'blank' }],
    ['-', { kind: 'unreadable' }],
    [',', { kind: 'unreadable' }],
    ['1.2.3', { kind: 'unreadable' }],
    ['1-2', { kind: 'unreadable' }],
    ['1,234.5', { kind: 'number', value: 1234.5 }],
    ['12.', { kind: 'number', value: 12 }],
    ['.5', { kind: 'number', value: 0.5 }],
    ['-0', { kind: 'number', value: 0 }],
    ['-7', { kind: 'number', value: -7 }],
  ])('%j reads as %j', (text, reading) => {
    expect(readTyped(text, EN)).toEqual(reading);
  });

  it('reads a language whose marks are swapped', () => {
    expect(readTyped('1.234,5', { group: '.', decimal: ',' })).toEqual({ kind: 'number', value: 1234.5 });
  });
});

describe('committing: snap to the grid from the minimum, then clamp', () => {
  it.each([
    // value, grid, precise, result, clamped at
    [7, grid(0, 100, 5, 0), false, 5, null],
    [7.5, grid(0, 100, 5, 0), false, 10, null],
    [8, grid(1, 100, 5, 0), false, 6, null],
    [0.26, grid(0, 1, 0.25, 2), false, 0.25, null],
    [0.3, grid(0, 1, 0.1, 1), false, 0.3, null],
    [0.7, grid(0.1, 1, 0.2, 1), false, 0.7, null],
    [12.34567, grid(0, 100, 0.0001, 4), false, 12.3457, null],
    [12.345, grid(0, 100, 5, 0), true, 12, null],
    [12.5, grid(0, 100, 1, 1), true, 12.5, null],
    [150, grid(0, 100, 1, 0), false, 100, 'max'],
    [98, grid(0, 99, 5, 0), false, 99, 'max'],
    [-3, grid(0, 100, 1, 0), false, 0, 'min'],
    [0.4, grid(1, 10, 1, 0), false, 1, 'min'],
    [-12, grid(-10, 10, 3, 0), false, -10, 'min'],
    [-5, grid(-10, 10, 3, 0), false, -4, null],
  ] as const)('%d on %j (precise %s) becomes %d', (value, on, precise, result, clampedAt) => {
    expect(commitValue(value, on, precise)).toEqual({ value: result, clampedAt });
  });
});

describe('stepping', () => {
  it.each([
    [5, 1, grid(0, 100, 5, 0), 10, null],
    [5, -1, grid(0, 100, 5, 0), 0, null],
    [7, 1, grid(0, 100, 5, 0), 10, null],
    [7, -1, grid(0, 100, 5, 0), 5, null],
    [7, 3, grid(0, 100, 5, 0), 20, null],
    [0.3, 1, grid(0, 1, 0.1, 1), 0.4, null],
    [0.7, 1, grid(0, 1, 0.1, 1), 0.8, null],
    [99, 1, grid(0, 100, 5, 0), 100, null],
    [100, 1, grid(0, 100, 5, 0), 100, 'max'],
    [95, 10, grid(0, 100, 5, 0), 100, 'max'],
    [0, -1, grid(0, 100, 5, 0), 0, 'min'],
    [12.5, 10000, grid(0, 100, 0.0001, 4), 13.5, null],
  ] as const)('%d moved %i steps on %j is %d', (value, count, on, result, clampedAt) => {
    expect(moveSteps(value, count, on)).toEqual({ value: result, clampedAt });
  });
});

describe('timing and scrubbing rules', () => {
  it('repeats ever sooner, never faster than 40 ms, and waits 240 ms at a bound', () => {
    expect(repeatDelay(0, true)).toBe(150);
    expect(repeatDelay(1, true)).toBeCloseTo(129);
    expect(repeatDelay(5, true)).toBeCloseTo(150 * 0.86 ** 5);
    expect(repeatDelay(30, true)).toBe(40);
    expect(repeatDelay(3, false)).toBe(240);
  });

  it.each([
    [0, 0],
    [2, 0],
    [-2, 0],
    [3, 0],
    [5, 0],
    [6, 1],
    [13, 2],
    [-6, -1],
    [-20, -3],
  ])('a drag of %i px makes %i steps', (dx, steps) => {
    expect(scrubSteps(dx)).toBe(steps);
  });
});
