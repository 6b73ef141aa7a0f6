import { describe, expect, it } from 'vitest';
import { formatTeeth, parseTeethText } from './teethText';
import type { ToothNotation } from './notation';

describe('parseTeethText', () => {
  it.each([
    ['Arabic-Indic digits with an Arabic comma', '١١، ٢١', 'FDI', [11, 21], []],
    ['Eastern digits, Arabic semicolon, no spaces', '۱۶؛۲۶;36', 'FDI', [16, 26, 36], []],
    ['runs of separators and direction marks', ' 11 ,,\u200e 12\u200f;\t\n13\u061c ', 'FDI', [11, 12, 13], []],
    ['repeats kept once, in input order', '21 11 21 11', 'FDI', [21, 11], []],
    ['rejected tokens kept once', '11 19 x 19 55', 'FDI', [11, 55], ['19', 'x']],
    ['universal numbers and letters', '32, k 1', 'UNIVERSAL', [48, 75, 18], []],
    ['a Palmer label joined with the next token', 'UR E, ul 6', 'PALMER', [55, 26], []],
    ['a Palmer label with Arabic digits', 'LL ٣', 'PALMER', [33], []],
    ['UL followed by 9 stays two rejected tokens', 'UL 9', 'PALMER', [], ['UL', '9']],
    ['a trailing label alone is rejected', 'UR6 LR', 'PALMER', [16], ['LR']],
    ['a label before a whole tooth is not joined', 'UR UL6', 'PALMER', [26], ['UR']],
    ['nothing typed', '  ,، ', 'FDI', [], []],
  ] as [string, string, ToothNotation, number[], string[]][])('%s', (_name, text, notation, teeth, rejected) => {
    expect(parseTeethText(text, notation)).toEqual({ teeth, rejected });
  });
});

describe('formatTeeth', () => {
  it.each([
    [[18, 11, 55], 'FDI', '18, 11, 55'],
    [[18, 48, 55], 'UNIVERSAL', '1, 32, A'],
    [[16, 63], 'PALMER', 'UR6, ULC'],
    [[], 'FDI', ''],
  ] as [number[], ToothNotation, string][])('writes %j in %s', (teeth, notation, text) => {
    expect(formatTeeth(teeth, notation)).toBe(text);
  });

  it('reads back what it writes in every notation', () => {
    const teeth = [18, 14, 21, 38, 41, 55, 63, 71, 85];
    for (const notation of ['FDI', 'UNIVERSAL', 'PALMER'] as const) {
      expect(parseTeethText(formatTeeth(teeth, notation), notation).teeth).toEqual(teeth);
    }
  });
});
