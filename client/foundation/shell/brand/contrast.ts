import type { Rgb } from './hexColour';

function linear(channel: number): number {
  const c = channel / 255;
  return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
}

/** The relative luminance of an sRGB colour: 0 for black, 1 for white. */
export function relativeLuminance([red, green, blue]: Rgb): number {
  return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
}

/** The contrast ratio of two colours, from 1 (the same luminance) to 21 (black and white), whichever is lighter. */
export function contrastRatio(first: Rgb, second: Rgb): number {
  const a = relativeLuminance(first);
  const b = relativeLuminance(second);
  return (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
}

/** Moves each channel of `from` the given share (0 to 1) of the way towards `to`, rounded to a whole channel. */
export function mix(from: Rgb, to: Rgb, weight: number): Rgb {
  const towards = (start: number, end: number): number => Math.round(start + (end - start) * weight);
  return [towards(from[0], to[0]), towards(from[1], to[1]), towards(from[2], to[2])];
}
