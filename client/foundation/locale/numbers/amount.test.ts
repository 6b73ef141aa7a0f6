import { describe, expect, it } from 'vitest';
import { minorDigitsOf, parseAmount, type AmountResult } from './amount';

const minor = (value: string): AmountResult => ({ minor: value });
const error = (code: 'FORMAT' | 'NEGATIVE' | 'TOO_LARGE' | 'DIGITS'): AmountResult => ({ error: code });

describe('parseAmount with 2 minor digits', () => {
  it.each<[string, AmountResult]>([
    // Digits and separators in every script the users type.
    ['١٬٢٣٤٫٥', minor('123450')],
    ['۱۲۳۴٫۵۶', minor('123456')],
    ['1,234.5', minor('123450')],
    ['١،٢٣٤', minor('123400')],
    [' 1 234.50 ', minor('123450')],
    ['1\u00a0234\u202f567', minor('123456700')],
    ['12', minor('1200')],
    // Grouping must be in threes after a first group of one to three digits.
    ['1,23', error('FORMAT')],
    ['1,2345', error('FORMAT')],
    ['1234,567', error('FORMAT')],
    [',123', error('FORMAT')],
    ['1,234,567.89', minor('123456789')],
    // Decimal point placement.
    ['5.', minor('500')],
    ['.5', minor('50')],
    ['.', error('FORMAT')],
    ['', error('FORMAT')],
    ['-', error('FORMAT')],
    ['1.2.3', error('FORMAT')],
    ['12a', error('FORMAT')],
    ['+5', error('FORMAT')],
    ['1e3', error('FORMAT')],
    // Fraction digits beyond the currency's must be zeros.
    ['12.50', minor('1250')],
    ['12.500', minor('1250')],
    ['12.505', error('DIGITS')],
    ['0.001', error('DIGITS')],
    ['0.000', minor('0')],
    // Size: twelve integer digits at most, leading zeros aside.
    ['999999999999.99', minor('99999999999999')],
    ['1000000000000', error('TOO_LARGE')],
    ['000000000000001', minor('100')],
    ['000999999999999', minor('99999999999900')],
    // Unsigned fields refuse a minus.
    ['-5', error('NEGATIVE')],
    ['-0', error('NEGATIVE')],
  ])('%j → %j', (text, expected) => {
    expect(parseAmount(text, 2)).toEqual(expected);
  });
});

describe('parseAmount with the signed option', () => {
  it.each<[string, AmountResult]>([
    ['-5', minor('-500')],
    ['-١٬٠٠٠٫٢٥', minor('-100025')],
    ['-0', minor('0')],
    ['-0.00', minor('0')],
    ['-.5', minor('-50')],
    ['--5', error('FORMAT')],
    ['5-', error('FORMAT')],
    ['-1000000000000', error('TOO_LARGE')],
    ['-0.001', error('DIGITS')],
  ])('%j → %j', (text, expected) => {
    expect(parseAmount(text, 2, { signed: true })).toEqual(expected);
  });
});

describe('parseAmount with other minor digits', () => {
  it.each<[string, number, AmountResult]>([
    ['150000', 0, minor('150000')],
    ['150000.0', 0, minor('150000')],
    ['150000.5', 0, error('DIGITS')],
    ['1.234', 3, minor('1234')],
    ['1.2345', 3, error('DIGITS')],
    ['1.2340', 3, minor('1234')],
    // Twelve integer digits with three fraction digits is past 2^53: still exact.
    ['999999999999.999', 3, minor('999999999999999')],
    ['999,999,999,999.999', 3, minor('999999999999999')],
  ])('%j with %i digits → %j', (text, digits, expected) => {
    expect(parseAmount(text, digits)).toEqual(expected);
  });
});

describe('minorDigitsOf', () => {
  it('reads the fraction digits the platform reports', () => {
    expect(minorDigitsOf('USD')).toBe(2);
    expect(minorDigitsOf('JPY')).toBe(0);
    expect(minorDigitsOf('KWD')).toBe(3);
    expect(minorDigitsOf('IQD')).toBe(
      new Intl.NumberFormat('en', { style: 'currency', currency: 'IQD' }).resolvedOptions().maximumFractionDigits,
    );
  });

  it.each(['US', 'DOLLARS', '', '12$'])('refuses %j as a programming error', (code) => {
    expect(() => minorDigitsOf(code)).toThrow(new RangeError(`Cannot read the minor digits of ${code}`));
  });
});
