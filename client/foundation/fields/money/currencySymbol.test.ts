import { describe, expect, it } from 'vitest';
import { currencySymbolOf } from './currencySymbol';

describe('currency symbol', () => {
  it.each([
    ['USD', 'en', { text: '$', before: true }],
    ['USD', 'ar', { text: 'US$', before: false }],
    ['EGP', 'en', { text: 'E£', before: true }],
  ] as const)('%s in %s is %j', (currency, locale, symbol) => {
    expect(currencySymbolOf(currency, locale)).toEqual(symbol);
  });
});
