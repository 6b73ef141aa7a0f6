/** The largest magnitude the money input holds exactly: 2^53 − 1 minor units. */
const LIMIT = BigInt(Number.MAX_SAFE_INTEGER);
const WHOLE = /^-?\d+$/;

export type ClinicMoneyReading =
  | { readonly kind: 'empty' }
  | { readonly kind: 'invalid' }
  | { readonly kind: 'amount'; readonly magnitude: number; readonly negative: boolean };

/** A clinic amount as the field holds it: its magnitude and sign, or invalid when it is not an exact whole count. */
export function readClinicMoney(value: string | null): ClinicMoneyReading {
  if (value === null) return { kind: 'empty' };
  if (!WHOLE.test(value)) return { kind: 'invalid' };
  const amount = BigInt(value);
  const magnitude = amount < 0n ? -amount : amount;
  if (magnitude > LIMIT) return { kind: 'invalid' };
  return { kind: 'amount', magnitude: Number(magnitude), negative: amount < 0n };
}

/** Minor units a screen hands the field (a bound), exactly; anything else is a programming error. */
export function exactMinor(value: string | number): bigint {
  const whole = typeof value === 'number' ? Number.isInteger(value) : WHOLE.test(value);
  if (!whole) throw new RangeError(`${value} is not a whole, exact count of minor units`);
  const amount = BigInt(value);
  if (amount > LIMIT || amount < -LIMIT || (typeof value === 'number' && !Number.isSafeInteger(value))) {
    throw new RangeError(`${value} minor units is past what the money input can hold exactly`);
  }
  return amount;
}

/** The magnitude with the chosen sign as minor-unit text; zero is never negative. */
export function signedMinor(magnitude: number | null, negative: boolean): string | null {
  if (magnitude === null) return null;
  return negative && magnitude !== 0 ? `-${magnitude}` : String(magnitude);
}
