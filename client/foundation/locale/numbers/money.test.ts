import { describe, expect, it } from 'vitest';
import { majorUnitsText, minorUnits } from './money';

describe('minorUnits', () => {
  it.each<[number | bigint | string, bigint]>([
    [0, 0n],
    [-450, -450n],
    [Number.MAX_SAFE_INTEGER, 9007199254740991n],
    ['-12345', -12345n],
    ['123456789012345678901', 123456789012345678901n],
    [5n, 5n],
  ])('%s → %s', (value, expected) => {
    expect(minorUnits(value)).toBe(expected);
  });

  it.each<[number | string, string]>([
    [1.5, 'amountMinor must be a safe integer, got 1.5'],
    [2 ** 53, 'amountMinor must be a safe integer, got 9007199254740992'],
    [Number.NaN, 'amountMinor must be a safe integer, got NaN'],
    ['12.5', 'amountMinor must be a safe integer, got "12.5"'],
    ['', 'amountMinor must be a safe integer, got ""'],
    ['1e3', 'amountMinor must be a safe integer, got "1e3"'],
  ])('refuses %j', (value, message) => {
    expect(() => minorUnits(value)).toThrow(new RangeError(message));
  });
});

describe('majorUnitsText', () => {
  it.each<[bigint, number, string]>([
    [123450n, 2, '1234.50'],
    [5n, 2, '0.05'],
    [-5n, 3, '-0.005'],
    [0n, 2, '0.00'],
    [150000n, 0, '150000'],
    [-1234567n, 3, '-1234.567'],
    [9007199254740993n, 2, '90071992547409.93'],
  ])('%s with %i digits → %j', (minor, digits, expected) => {
    expect(majorUnitsText(minor, digits)).toBe(expected);
  });
});
