import { normalizeDigits } from './digits';

const PERCENT_DECIMALS = 4;
const PERCENT_SHAPE = /^(\d+)(?:\.(\d{0,4}))?$/;
const STEP_PERCENT_SHAPE = /^(\d+)(?:\.(\d{0,2}))?$/;
/** A set of step percents is complete when it adds up to 100 %. */
const WHOLE_IN_BASIS_POINTS = 10000;

/** Typed or stored percent text with Latin digits and "." as the decimal mark. */
function cleanPercentText(text: string): string {
  return normalizeDigits(text.trim()).replace(/\u066b/g, '.');
}

/** A percent with at most four decimals as text with exactly four ("12.5" → "12.5000"); other text is refused. */
export function normalizePercent(text: string): string {
  const match = PERCENT_SHAPE.exec(cleanPercentText(text));
  if (!match) throw new RangeError(`Not a percent with at most four decimals: ${JSON.stringify(text)}`);
  const [, whole = '', fraction = ''] = match;
  return `${whole}.${fraction.padEnd(PERCENT_DECIMALS, '0')}`;
}

/** A treatment plan's step percent (at most two decimals) in basis points (12.5 → 1250), or null when it is not one. */
export function stepPercentToBasisPoints(text: string): number | null {
  const match = STEP_PERCENT_SHAPE.exec(cleanPercentText(text));
  if (!match) return null;
  const [, whole = '', fraction = ''] = match;
  const basisPoints = Number(`${whole}${fraction.padEnd(2, '0')}`);
  return Number.isSafeInteger(basisPoints) ? basisPoints : null;
}

/** True when the step percents, in basis points, add up to exactly 100 %. */
export function stepPercentsComplete(basisPoints: readonly number[]): boolean {
  return basisPoints.reduce((sum, points) => sum + points, 0) === WHOLE_IN_BASIS_POINTS;
}
