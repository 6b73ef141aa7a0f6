import { describe, expect, it } from 'vitest';
import { contrastRatio, mix, relativeLuminance } from './contrast';
import type { Rgb } from './hexColour';

const WHITE: Rgb = [255, 255, 255];
const BLACK: Rgb = [0, 0, 0];

describe('luminance and contrast', () => {
  it('linearises each channel on the right side of the sRGB threshold', () => {
    // 10/255 lies below 0.04045 and is divided by 12.92; 11/255 lies above and goes through the power curve.
    expect(relativeLuminance([10, 10, 10])).toBeCloseTo(0.0030353, 6);
    expect(relativeLuminance([11, 11, 11])).toBeCloseTo(0.0033465, 6);
    expect(relativeLuminance(WHITE)).toBeCloseTo(1, 12);
    expect(relativeLuminance([255, 0, 0])).toBeCloseTo(0.2126, 12);
    expect(relativeLuminance([0, 255, 0])).toBeCloseTo(0.7152, 12);
    expect(relativeLuminance([0, 0, 255])).toBeCloseTo(0.0722, 12);
  });

  it.each<[Rgb, Rgb, number]>([
    [WHITE, BLACK, 21],
    [BLACK, WHITE, 21],
    [[0x77, 0x77, 0x77], WHITE, 4.478],
    [[0x2f, 0x6f, 0xe8], WHITE, 4.605],
    [[0x12, 0x34, 0x56], [0x12, 0x34, 0x56], 1],
  ])('%j against %j is %d, whichever is lighter', (first, second, ratio) => {
    expect(contrastRatio(first, second)).toBeCloseTo(ratio, 3);
  });
});

describe('mixing', () => {
  it.each<[Rgb, Rgb, number, Rgb]>([
    [BLACK, WHITE, 0, BLACK],
    [BLACK, WHITE, 1, WHITE],
    [BLACK, WHITE, 0.5, [128, 128, 128]],
    [WHITE, BLACK, 0.15, [217, 217, 217]],
    [[255, 255, 0], BLACK, 11 / 20, [115, 115, 0]],
    [WHITE, [0x2f, 0x6f, 0xe8], 0.12, [230, 238, 252]],
  ])('%j towards %j by %d gives %j', (from, to, weight, expected) => {
    expect(mix(from, to, weight)).toEqual(expected);
  });
});
