import { describe, expect, it } from 'vitest';
import { displayPhone, regionFromCurrency } from './displayPhone';

describe('regionFromCurrency', () => {
  it.each([
    ['IQD', 'IQ'],
    ['SAR', 'SA'],
    ['gbp', 'GB'],
    ['USD', null],
    ['EUR', null],
    ['XOF', null],
    ['XDR', null],
    ['ANG', null],
    // "XB" names no region.
    ['XBT', null],
    ['', null],
  ])('%s gives %s', (currency, region) => {
    expect(regionFromCurrency(currency)).toBe(region);
  });
});

describe('displayPhone', () => {
  it.each([
    // An Iraqi clinic reads Iraqi numbers nationally and others internationally.
    ['+9647701234567', 'IQD', '0770 123 4567'],
    ['+966501234567', 'IQD', '+966 50 123 4567'],
    // A Saudi clinic the other way round.
    ['+966501234567', 'SAR', '050 123 4567'],
    ['+9647701234567', 'SAR', '+964 770 123 4567'],
    // A clinic without a region shows every number internationally.
    ['+9647701234567', 'USD', '+964 770 123 4567'],
    ['  +447700900507 ', 'USD', '+44 7700 900507'],
    // Anything that is not an international number is shown as stored.
    ['07701234567', 'IQD', '07701234567'],
    ['+12', 'IQD', '+12'],
    ['call reception', 'IQD', 'call reception'],
  ])('%s in a %s clinic reads %s', (stored, currency, shown) => {
    expect(displayPhone(stored, regionFromCurrency(currency))).toBe(shown);
  });
});
