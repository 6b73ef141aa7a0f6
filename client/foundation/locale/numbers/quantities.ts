import type { Formatters } from './formatters';
import { isWholeText } from './money';

/** Units in a number of boxes, exactly: boxes are whole and 0 or more, a box holds a whole number of units, at least 1. */
export function unitsInBoxes(boxes: number, unitsPerBox: number): bigint {
  if (!Number.isSafeInteger(unitsPerBox) || unitsPerBox < 1) {
    throw new RangeError(`A box holds a whole number of units, at least 1, got ${unitsPerBox}`);
  }
  if (!Number.isSafeInteger(boxes) || boxes < 0) {
    throw new RangeError(`Boxes are a whole number, 0 or more, got ${boxes}`);
  }
  return BigInt(boxes) * BigInt(unitsPerBox);
}

export interface PricedLine {
  readonly quantity: string | number;
  readonly unitPriceMinor: string | number;
}

/** Whole text as a bigint; anything else (a fraction, blank or garbled text) counts as 0. */
function wholeOrZero(value: string | number): bigint {
  const text = String(value);
  return isWholeText(text) ? BigInt(text) : 0n;
}

/** The exact sum of quantity × unit price over the lines, in minor units as decimal text. */
export function lineTotal(lines: readonly PricedLine[]): string {
  return lines
    .reduce((sum, line) => sum + wholeOrZero(line.quantity) * wholeOrZero(line.unitPriceMinor), 0n)
    .toString();
}

/** Whole-number text grouped without fraction digits ("12000" → "12,000"); any other text as it is. */
export function formatWholeText(text: string, formatters: Pick<Formatters, 'number'>): string {
  return isWholeText(text) ? formatters.number(BigInt(text), 0) : text;
}
