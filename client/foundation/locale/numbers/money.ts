/** A count of minor units: a safe integer, a bigint, or decimal text of an optional "-" and digits. */
export type MinorUnits = number | bigint | string;

/** An amount in a currency (ISO 4217 code). */
export interface MoneyValue {
  readonly amountMinor: MinorUnits;
  readonly currency: string;
}

const WHOLE_TEXT = /^-?\d+$/;

/** True for text of an optional minus sign followed by digits. */
export function isWholeText(text: string): boolean {
  return WHOLE_TEXT.test(text);
}

/** Minor units as an exact bigint; a number that is not a safe integer, or text that is not whole, is refused. */
export function minorUnits(amountMinor: MinorUnits): bigint {
  if (typeof amountMinor === 'bigint') return amountMinor;
  if (typeof amountMinor === 'number') {
    if (!Number.isSafeInteger(amountMinor)) throw new RangeError(`amountMinor must be a safe integer, got ${amountMinor}`);
    return BigInt(amountMinor);
  }
  if (!isWholeText(amountMinor)) {
    throw new RangeError(`amountMinor must be a safe integer, got ${JSON.stringify(amountMinor)}`);
  }
  return BigInt(amountMinor);
}

/** Minor units as exact decimal text in major units: 123450n with 2 digits is "1234.50", -5n with 3 is "-0.005". */
export function majorUnitsText(minor: bigint, minorDigits: number): string {
  const sign = minor < 0n ? '-' : '';
  const digits = (minor < 0n ? -minor : minor).toString().padStart(minorDigits + 1, '0');
  if (minorDigits === 0) return `${sign}${digits}`;
  return `${sign}${digits.slice(0, -minorDigits)}.${digits.slice(-minorDigits)}`;
}
