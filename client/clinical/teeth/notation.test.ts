import { describe, expect, it } from 'vitest';
import { formatTooth, palmerGrid, parseTooth, type ToothNotation } from './notation';

// Each row lists teeth (FDI) beside their expected text, written out by hand along the chart's rows.
const PERMANENT_ROWS = {
  FDI: '18 17 16 15 14 13 12 11 21 22 23 24 25 26 27 28 48 47 46 45 44 43 42 41 31 32 33 34 35 36 37 38',
  UNIVERSAL: '1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 32 31 30 29 28 27 26 25 24 23 22 21 20 19 18 17',
  PALMER:
    'UR8 UR7 UR6 UR5 UR4 UR3 UR2 UR1 UL1 UL2 UL3 UL4 UL5 UL6 UL7 UL8 ' +
    'LR8 LR7 LR6 LR5 LR4 LR3 LR2 LR1 LL1 LL2 LL3 LL4 LL5 LL6 LL7 LL8',
};
const PRIMARY_ROWS = {
  FDI: '55 54 53 52 51 61 62 63 64 65 85 84 83 82 81 71 72 73 74 75',
  UNIVERSAL: 'A B C D E F G H I J T S R Q P O N M L K',
  PALMER: 'URE URD URC URB URA ULA ULB ULC ULD ULE LRE LRD LRC LRB LRA LLA LLB LLC LLD LLE',
};

function cases(rows: Record<ToothNotation, string>): [number, ToothNotation, string][] {
  const codes = rows.FDI.split(' ').map(Number);
  return (['FDI', 'UNIVERSAL', 'PALMER'] as const).flatMap((notation) =>
    rows[notation].split(' ').map((text, index): [number, ToothNotation, string] => [codes[index]!, notation, text]),
  );
}

const EVERY_TOOTH = [...cases(PERMANENT_ROWS), ...cases(PRIMARY_ROWS)];

describe('tooth notations', () => {
  it('covers every tooth of both dentitions', () => {
    expect(new Set(EVERY_TOOTH.map(([code]) => code)).size).toBe(52);
  });

  it.each(EVERY_TOOTH)('writes %i in %s as %s', (code, notation, text) => {
    expect(formatTooth(code, notation)).toBe(text);
  });

  it.each(EVERY_TOOTH)('reads %i in %s from %s, in lower case and with spaces around', (code, notation, text) => {
    expect(parseTooth(text, notation)).toBe(code);
    expect(parseTooth(` ${text.toLowerCase()}\t`, notation)).toBe(code);
  });

  it.each([
    ['١١', 'FDI', 11],
    ['۴۸', 'FDI', 48],
    ['٣٢', 'UNIVERSAL', 48],
    ['k', 'UNIVERSAL', 75],
    ['ul٦', 'PALMER', 26],
  ] as const)('reads Arabic-Indic digits and letters in any case: %s in %s', (text, notation, code) => {
    expect(parseTooth(text, notation)).toBe(code);
  });

  it.each([
    ['19', 'FDI'], ['09', 'FDI'], ['56', 'FDI'], ['91', 'FDI'], ['1 1', 'FDI'], ['', 'FDI'], ['11.0', 'FDI'], ['UR6', 'FDI'],
    ['0', 'UNIVERSAL'], ['33', 'UNIVERSAL'], ['01', 'UNIVERSAL'], ['U', 'UNIVERSAL'], ['AB', 'UNIVERSAL'], ['-1', 'UNIVERSAL'],
    ['UL9', 'PALMER'], ['URF', 'PALMER'], ['UR0', 'PALMER'], ['UR', 'PALMER'], ['XR1', 'PALMER'], ['UL 6', 'PALMER'], ['16', 'PALMER'],
  ] as [string, ToothNotation][])('rejects %j in %s', (text, notation) => {
    expect(parseTooth(text, notation)).toBeNull();
  });

  it('refuses to write a code that is not a tooth', () => {
    for (const notation of ['FDI', 'UNIVERSAL', 'PALMER'] as const) {
      for (const code of [0, 19, 49, 56, 86, 91, 15.5]) expect(() => formatTooth(code, notation)).toThrow(RangeError);
    }
  });
});

describe('palmerGrid', () => {
  it.each([
    [16, 'UR', '6\u2518'],
    [11, 'UR', '1\u2518'],
    [26, 'UL', '\u25146'],
    [36, 'LL', '\u250c6'],
    [46, 'LR', '6\u2510'],
    [55, 'UR', 'E\u2518'],
    [63, 'UL', '\u2514C'],
    [74, 'LL', '\u250cD'],
    [81, 'LR', 'A\u2510'],
  ])('marks %i in the %s corner as %s', (code, quadrant, grid) => {
    expect(palmerGrid(code)).toEqual({ quadrant, grid });
  });
});
