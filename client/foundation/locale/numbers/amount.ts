import { normalizeDigits } from './digits';

export type AmountError = 'FORMAT' | 'NEGATIVE' | 'TOO_LARGE' | 'DIGITS';
export type AmountResult = { readonly minor: string } | { readonly error: AmountError };

export interface ParseAmountOptions {
  /** Accept a leading "-". */
  readonly signed?: boolean;
}

/** The most integer digits an amount may have, leading zeros aside. */
export const MAX_INTEGER_DIGITS = 12;

const AMOUNT_SHAPE = /^(-?)(\d*|\d{1,3}(?:,\d{3})+)(?:\.(\d*))?$/;

/** Typed amount text in the currency's minor units, as an exact decimal string, or the reason it is refused. */
export function parseAmount(text: string, minorDigits: number, options: ParseAmountOptions = {}): AmountResult {
  const cleaned = normalizeDigits(text)
    .replace(/[\s\u00a0\u202f]/g, '')
    .replace(/\u066b/g, '.')
    .replace(/[\u066c\u060c]/g, ',');
  const match = AMOUNT_SHAPE.exec(cleaned);
  if (!match) return { error: 'FORMAT' };
  const [, sign = '', grouped = '', fraction = ''] = match;
  const integer = grouped.replace(/,/g, '');
  if (integer === '' && fraction === '') return { error: 'FORMAT' };
  if (sign === '-' && !options.signed) return { error: 'NEGATIVE' };
  const significant = integer.replace(/^0+/, '');
  if (significant.length > MAX_INTEGER_DIGITS) return { error: 'TOO_LARGE' };
  if (/[^0]/.test(fraction.slice(minorDigits))) return { error: 'DIGITS' };
  const digits = `${integer}${fraction.slice(0, minorDigits).padEnd(minorDigits, '0')}`;
  const magnitude = BigInt(digits === '' ? '0' : digits);
  return { minor: (sign === '-' ? -magnitude : magnitude).toString() };
}

const minorDigitsCache = new Map<string, number>();

/** The currency's standard fraction digits as the platform's currency formatter reports them. */
export function minorDigitsOf(currency: string): number {
  const known = minorDigitsCache.get(currency);
  if (known !== undefined) return known;
  let digits: number | undefined;
  try {
    digits = new Intl.NumberFormat('en', { style: 'currency', currency }).resolvedOptions().maximumFractionDigits;
  } catch {
    digits = undefined;
  }
  if (digits === undefined) throw new RangeError(`Cannot read the minor digits of ${currency}`);
  minorDigitsCache.set(currency, digits);
  return digits;
}
