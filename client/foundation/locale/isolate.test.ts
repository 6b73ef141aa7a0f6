import { describe, expect, it } from 'vitest';
import { isolate, isolateClean, isolateSigned } from './isolate';

const LRI = '\u2066';
const PDI = '\u2069';

describe('isolate', () => {
  it('wraps the text in a left-to-right isolate', () => {
    expect(isolate('INV-0042')).toBe(`${LRI}INV-0042${PDI}`);
    expect(isolate('')).toBe(`${LRI}${PDI}`);
  });

  it('drops the Arabic letter mark and the direction marks in the cleaning form', () => {
    expect(isolateClean('\u200f\u200e-1,234.50\u00a0USD\u061c')).toBe(`${LRI}-1,234.50\u00a0USD${PDI}`);
  });
});

describe('isolateSigned', () => {
  it.each<[number | bigint, 'en' | 'ar', Intl.NumberFormatOptions | undefined, string]>([
    [5, 'en', undefined, '+5'],
    [-5, 'en', undefined, '\u22125'],
    [0, 'en', undefined, '0'],
    [-0, 'en', undefined, '0'],
    [-1234.5, 'ar', undefined, '\u22121,234.5'],
    [1234.5, 'ar', undefined, '+1,234.5'],
    [-12n, 'ar', undefined, '\u221212'],
    [-2.345, 'en', { maximumFractionDigits: 1 }, '\u22122.3'],
    [0.125, 'en', { style: 'percent', maximumFractionDigits: 1 }, '+12.5%'],
    [-0.125, 'ar', { style: 'percent', maximumFractionDigits: 1 }, '\u221212.5%'],
  ])('%s in %s with %j → %j', (value, locale, options, expected) => {
    expect(isolateSigned(value, locale, options)).toBe(`${LRI}${expected}${PDI}`);
  });

  it('keeps the sign even when the options ask to hide it', () => {
    expect(isolateSigned(3, 'en', { signDisplay: 'never' })).toBe(`${LRI}+3${PDI}`);
  });
});
