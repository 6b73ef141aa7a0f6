import { describe, expect, it } from 'vitest';
import { normalizePercent, stepPercentsComplete, stepPercentToBasisPoints } from './percentValues';

describe('normalizePercent', () => {
  it.each([
    ['12.5', '12.5000'],
    ['0', '0.0000'],
    ['100', '100.0000'],
    [' 7.1234 ', '7.1234'],
    ['12.', '12.0000'],
    ['١٢٫٥', '12.5000'],
    ['۰٫۰۰۰۱', '0.0001'],
  ])('%j → %j', (text, expected) => {
    expect(normalizePercent(text)).toBe(expected);
  });

  it.each(['12.34567', '-5', '.5', '', 'abc', '1,000', '12 %', '1e2'])('refuses %j', (text) => {
    expect(() => normalizePercent(text)).toThrow(
      new RangeError(`Not a percent with at most four decimals: ${JSON.stringify(text)}`),
    );
  });
});

describe('step percents', () => {
  it.each<[string, number | null]>([
    ['12.5', 1250],
    ['12.50', 1250],
    ['0.01', 1],
    ['100', 10000],
    ['33.33', 3333],
    ['٢٥', 2500],
    ['12.505', null],
    ['-10', null],
    ['', null],
    ['ten', null],
  ])('%j → %s basis points', (text, expected) => {
    expect(stepPercentToBasisPoints(text)).toBe(expected);
  });

  it('is complete only at exactly 100 %', () => {
    expect(stepPercentsComplete([3333, 3333, 3334])).toBe(true);
    expect(stepPercentsComplete([3333, 3333, 3333])).toBe(false);
    expect(stepPercentsComplete([5000, 5001])).toBe(false);
    expect(stepPercentsComplete([10000])).toBe(true);
    expect(stepPercentsComplete([])).toBe(false);
  });

  it('adds thirds without the float drift decimal percents would have', () => {
    const points = ['33.33', '33.33', '33.34'].map(stepPercentToBasisPoints) as number[];
    expect(stepPercentsComplete(points)).toBe(true);
  });
});
