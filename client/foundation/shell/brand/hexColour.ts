/** A colour as its red, green and blue channels, each a whole number from 0 to 255. */
export type Rgb = readonly [number, number, number];

const HEX = /^#([0-9a-f]{3}|[0-9a-f]{6})$/i;

/** Reads "#RGB" or "#RRGGBB" in either case; any other value is no colour. */
export function parseHex(text: unknown): Rgb | null {
  if (typeof text !== 'string') return null;
  const digits = HEX.exec(text)?.[1];
  if (digits === undefined) return null;
  const full = digits.length === 3 ? [...digits].map((digit) => digit + digit).join('') : digits;
  const channel = (start: number): number => Number.parseInt(full.slice(start, start + 2), 16);
  return [channel(0), channel(2), channel(4)];
}

/** The colour as upper-case "#RRGGBB". */
export function toHex(colour: Rgb): string {
  return `#${colour.map((channel) => channel.toString(16).padStart(2, '0')).join('')}`.toUpperCase();
}
