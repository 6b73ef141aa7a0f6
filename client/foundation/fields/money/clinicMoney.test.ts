import { describe, expect, it } from 'vitest';
import { exactMinor, readClinicMoney, signedMinor } from './clinicMoney';

describe('clinic money values', () => {
  it.each([
    [null, { kind: 'empty' }],
    ['45000', { kind: 'amount', magnitude: 45000, negative: false }],
    ['-45000', { kind: 'amount', magnitude: 45000, negative: true }],
    ['-0', { kind: 'amount', magnitude: 0, negative: false }],
    ['9007199254740991', { kind: 'amount', magnitude: 9007199254740991, negative: false }],
    ['-9007199254740991', { kind: 'amount', magnitude: 9007199254740991, negative: true }],
    ['9007199254740992', { kind: 'invalid' }],
    ['450.50', { kind: 'invalid' }],
    ['', { kind: 'invalid' }],
    ['+5', { kind: 'invalid' }],
    ['1e3', { kind: 'invalid' }],
  ] as const)('%j reads as %j', (value, reading) => {
    expect(readClinicMoney(value)).toEqual(reading);
  });

  it.each([
    [500, 500n],
    ['-500', -500n],
    ['9007199254740991', 9007199254740991n],
  ] as const)('takes %j as an exact bound', (value, exact) => {
    expect(exactMinor(value)).toBe(exact);
  });

  it.each([
    ['9007199254740992', '9007199254740992 minor units is past what the money input can hold exactly'],
    [2 ** 60, `${2 ** 60} minor units is past what the money input can hold exactly`],
    ['-99999999999999999999', '-99999999999999999999 minor units is past what the money input can hold exactly'],
    [12.5, '12.5 is not a whole, exact count of minor units'],
    [Number.NaN, 'NaN is not a whole, exact count of minor units'],
    ['12.50', '12.50 is not a whole, exact count of minor units'],
  ] as const)('refuses %j as a programming error', (value, message) => {
    expect(() => exactMinor(value)).toThrow(new RangeError(message));
  });

  it.each([
    [null, true, null],
    [0, true, '0'],
    [450, false, '450'],
    [450, true, '-450'],
  ] as const)('%s with negative %s is %j', (magnitude, negative, text) => {
    expect(signedMinor(magnitude, negative)).toBe(text);
  });
});
