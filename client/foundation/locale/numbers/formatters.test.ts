import { describe, expect, it } from 'vitest';
import { createFormatters } from './formatters';

const english = createFormatters({ locale: 'en', currency: 'USD', timeZone: 'Asia/Baghdad' });
const arabic = createFormatters({ locale: 'ar', currency: 'USD', timeZone: 'Asia/Baghdad' });

const ARABIC_DIGITS = /[\u0660-\u0669\u06f0-\u06f9]/;
const NO_BREAK_SPACES = /[\u00a0\u202f]/;
/** The text without the direction marks Arabic formatting adds around signs and symbols. */
const unmarked = (text: string): string => text.replace(/[\u061c\u200e\u200f]/g, '');

describe('localeTag', () => {
  it('names Latin digits for Arabic', () => {
    expect(english.localeTag).toBe('en');
    expect(arabic.localeTag).toBe('ar-u-nu-latn');
  });
});

describe('money', () => {
  it.each([
    ['USD', '123450', 'USD 1,234.50'],
    ['USD', '5', 'USD 0.05'],
    ['USD', '-5', '-USD 0.05'],
    ['USD', '0', 'USD 0.00'],
    ['JPY', '150000', 'JPY 150,000'],
    ['KWD', '1234567', 'KWD 1,234.567'],
    ['KWD', '-1', '-KWD 0.001'],
    // Past 2^53: formatted from the digits, not through a float.
    ['USD', '9007199254740993', 'USD 90,071,992,547,409.93'],
    ['KWD', '123456789012345678', 'KWD 123,456,789,012,345.678'],
  ])('%s %s in English → %j', (currency, amountMinor, expected) => {
    expect(english.money({ amountMinor, currency })).toBe(expected);
  });

  it('shows IQD, which the platform describes with no minor digits, with a plain space after the code', () => {
    expect(english.money({ amountMinor: 150000, currency: 'IQD' })).toBe('IQD 150,000');
  });

  it.each([
    ['USD', '123450', '1,234.50'],
    ['JPY', '150000', '150,000'],
    ['KWD', '1234567', '1,234.567'],
  ])('%s %s in Arabic keeps Latin digits and the code', (currency, amountMinor, number) => {
    const text = arabic.money({ amountMinor, currency });
    expect(text).not.toMatch(ARABIC_DIGITS);
    expect(text).not.toMatch(NO_BREAK_SPACES);
    expect(unmarked(text)).toBe(`${number} ${currency}`);
  });

  it('takes safe-integer numbers and bigints as well as text', () => {
    expect(english.money({ amountMinor: -450, currency: 'USD' })).toBe('-USD 4.50');
    expect(english.money({ amountMinor: 12345678901234567890n, currency: 'USD' })).toBe('USD 123,456,789,012,345,678.90');
  });

  it('refuses a minor amount that is not a whole safe integer', () => {
    expect(() => english.money({ amountMinor: 12.5, currency: 'USD' })).toThrow(
      new RangeError('amountMinor must be a safe integer, got 12.5'),
    );
    expect(() => english.money({ amountMinor: 2 ** 53 + 2, currency: 'USD' })).toThrow(
      'amountMinor must be a safe integer, got 9007199254740994',
    );
  });

  it('refuses a currency the platform cannot describe', () => {
    expect(() => english.money({ amountMinor: 1, currency: 'DOLLAR' })).toThrow(
      new RangeError('Cannot read the minor digits of DOLLAR'),
    );
  });
});

describe('companyMoney', () => {
  it("formats minor-unit text in the clinic's currency", () => {
    expect(createFormatters({ locale: 'en', currency: 'KWD', timeZone: 'UTC' }).companyMoney('-2500')).toBe(
      '-KWD 2.500',
    );
    expect(english.companyMoney('99')).toBe('USD 0.99');
    expect(unmarked(arabic.companyMoney('123450'))).toBe('1,234.50 USD');
  });

  it.each(['12.5', '', ' 5', '+5', '5 ', '1e3', '١٢'])('refuses %j', (text) => {
    expect(() => english.companyMoney(text)).toThrow(
      new RangeError(`companyMoney needs an integer count of minor units, got ${JSON.stringify(text)}`),
    );
  });
});

describe('number', () => {
  it('groups with Latin digits, a comma and a point in both languages', () => {
    expect(english.number(1234.5)).toBe('1,234.5');
    expect(arabic.number(1234.5)).toBe('1,234.5');
  });

  it.each<[number | bigint | string, number | undefined, string]>([
    [1.23456, undefined, '1.235'],
    [1.23456, 2, '1.23'],
    [1.5, 0, '2'],
    [1234567, undefined, '1,234,567'],
    [12345678901234567890n, undefined, '12,345,678,901,234,567,890'],
    ['12345678901234567.25', 2, '12,345,678,901,234,567.25'],
  ])('%s with at most %s fraction digits → %j', (value, digits, expected) => {
    expect(english.number(value, digits)).toBe(expected);
    expect(unmarked(arabic.number(value, digits))).toBe(expected);
  });
});

describe('percent', () => {
  it.each<[number | string, string]>([
    [12.5, '12.5%'],
    [0.29, '0.29%'],
    [33.3333, '33.33%'],
    [100, '100%'],
    [0, '0%'],
    ['12.5000', '12.5%'],
    [1e-7, '0%'],
  ])('%s → %j', (value, expected) => {
    expect(english.percent(value)).toBe(expected);
    expect(unmarked(arabic.percent(value))).toBe(expected);
  });
});

describe('dates and times in the clinic zone', () => {
  // 22:30 UTC on 10 March is 01:30 on 11 March in Baghdad and 18:30 on 10 March in New York.
  const instant = '2024-03-10T22:30:00Z';
  const newYork = createFormatters({ locale: 'en', currency: 'USD', timeZone: 'America/New_York' });

  it.each([
    ['short', '3/11/24'],
    ['medium', 'Mar 11, 2024'],
    ['long', 'March 11, 2024'],
    ['full', 'Monday, March 11, 2024'],
  ] as const)('date in the %s style', (style, expected) => {
    expect(english.date(instant, style)).toBe(expected);
  });

  it('uses the medium style by default and the zone of the formatters', () => {
    expect(english.date(instant)).toBe('Mar 11, 2024');
    expect(newYork.date(new Date(instant))).toBe('Mar 10, 2024');
  });

  it('shows times without no-break spaces', () => {
    expect(english.time(instant)).toBe('1:30 AM');
    expect(english.dateTime(instant)).toBe('Mar 11, 2024, 1:30 AM');
    expect(newYork.time(instant)).toBe('6:30 PM');
  });

  it('keeps Latin digits in Arabic', () => {
    for (const text of [arabic.date(instant), arabic.date(instant, 'full'), arabic.time(instant), arabic.dateTime(instant)]) {
      expect(text).not.toMatch(ARABIC_DIGITS);
      expect(text).not.toMatch(NO_BREAK_SPACES);
    }
    expect(arabic.time(instant)).toMatch(/1:30/);
    expect(arabic.date(instant, 'long')).toMatch(/11.*2024/);
  });

  it('refuses text that is not an instant', () => {
    expect(() => english.date('yesterday')).toThrow(RangeError);
  });
});
