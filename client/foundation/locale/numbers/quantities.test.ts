import { describe, expect, it } from 'vitest';
import { createFormatters } from './formatters';
import { formatWholeText, lineTotal, unitsInBoxes } from './quantities';

describe('unitsInBoxes', () => {
  it('multiplies exactly, past the safe-integer range too', () => {
    expect(unitsInBoxes(3, 12)).toBe(36n);
    expect(unitsInBoxes(0, 12)).toBe(0n);
    expect(unitsInBoxes(Number.MAX_SAFE_INTEGER, 3)).toBe(27021597764222973n);
  });

  it.each([0, -1, 1.5, Number.NaN])('refuses %s units per box', (unitsPerBox) => {
    expect(() => unitsInBoxes(2, unitsPerBox)).toThrow(
      new RangeError(`A box holds a whole number of units, at least 1, got ${unitsPerBox}`),
    );
  });

  it.each([-1, 0.5, Number.POSITIVE_INFINITY])('refuses %s boxes', (boxes) => {
    expect(() => unitsInBoxes(boxes, 10)).toThrow(new RangeError(`Boxes are a whole number, 0 or more, got ${boxes}`));
  });
});

describe('lineTotal', () => {
  it('sums quantity × unit price exactly', () => {
    expect(
      lineTotal([
        { quantity: '2', unitPriceMinor: '45050' },
        { quantity: 3, unitPriceMinor: '-100' },
      ]),
    ).toBe('89800');
    expect(lineTotal([{ quantity: '1000', unitPriceMinor: '9007199254740993' }])).toBe('9007199254740993000');
    expect(lineTotal([])).toBe('0');
  });

  it('counts a quantity or price that is not a whole number as 0', () => {
    expect(
      lineTotal([
        { quantity: '1.5', unitPriceMinor: '100' },
        { quantity: '', unitPriceMinor: '100' },
        { quantity: '2', unitPriceMinor: '12.5' },
        { quantity: '2', unitPriceMinor: 'abc' },
        { quantity: ' 2', unitPriceMinor: '100' },
        { quantity: 2.5, unitPriceMinor: 100 },
        { quantity: '4', unitPriceMinor: 25 },
      ]),
    ).toBe('100');
  });
});

describe('formatWholeText', () => {
  const formatters = createFormatters({ locale: 'ar', currency: 'USD', timeZone: 'UTC' });

  it.each([
    ['12000', '12,000'],
    ['-1234567', '-1,234,567'],
    ['123456789012345678901', '123,456,789,012,345,678,901'],
    ['12.5', '12.5'],
    ['n/a', 'n/a'],
    ['', ''],
  ])('%j → %j', (text, expected) => {
    expect(formatWholeText(text, formatters).replace(/[\u061c\u200e\u200f]/g, '')).toBe(expected);
  });
});
