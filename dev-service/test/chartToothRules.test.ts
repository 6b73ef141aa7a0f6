import { describe, expect, it } from 'vitest';
import { checkCanals, checkTeeth, isWorkingLength, optionalLink } from '../src/chart/chartInput.js';
import { effectiveDentition } from '../src/chart/dentition.js';
import { canalNames, checkParts, isTooth, toothParts } from '../src/chart/toothRules.js';

function validationOf(run: () => unknown): Record<string, unknown> | undefined {
  try {
    run();
  } catch (error) {
    return (error as { extensions: Record<string, unknown> }).extensions;
  }
  return undefined;
}

describe('tooth codes', () => {
  it('accepts exactly the permanent positions 1-8 and the primary positions 1-5', () => {
    const teeth = Array.from({ length: 100 }, (_, code) => code).filter(isTooth);
    const expected = [1, 2, 3, 4].flatMap((q) => [1, 2, 3, 4, 5, 6, 7, 8].map((p) => q * 10 + p));
    expected.push(...[5, 6, 7, 8].flatMap((q) => [1, 2, 3, 4, 5].map((p) => q * 10 + p)));
    expect(teeth).toEqual(expected);
    expect([11.5, -11, 110, 19, 56, 90].some(isTooth)).toBe(false);
  });
});

describe('tooth parts', () => {
  const surfaces = ['m', 'd', 'o', 'b', 'l', 'mb', 'ml', 'db', 'dl'];
  it.each([
    [11, ['r1', 'rb1']],
    [14, ['r1', 'r2', 'rb1', 'rb2']],
    [24, ['r1', 'r2', 'rb1', 'rb2']],
    [34, ['r1', 'rb1']],
    [15, ['r1', 'rb1']],
    [16, ['r1', 'r2', 'r3', 'rb1', 'rb2', 'rb3']],
    [36, ['r1', 'r2', 'rb1', 'rb2']],
    [55, ['r1', 'r2', 'r3', 'rb1', 'rb2', 'rb3']],
    [84, ['r1', 'r2', 'rb1', 'rb2']],
    [53, ['r1', 'rb1']],
  ])('tooth %i has the surfaces and roots %j', (tooth, roots) => {
    expect(toothParts(tooth)).toEqual([...surfaces, ...roots]);
  });

  it.each([
    [26, ['o', 'm', 'r3'], { ok: true, parts: ['m', 'o', 'r3'] }],
    [11, ['r2'], { ok: false, reason: 'INVALID_PART' }],
    [11, ['M'], { ok: false, reason: 'INVALID_PART' }],
    [46, ['o', 'o'], { ok: false, reason: 'DUPLICATE_PART' }],
    [19, [], { ok: false, reason: 'INVALID_TOOTH' }],
  ])('tooth %i with %j', (tooth, parts, expected) => {
    expect(checkParts(tooth, parts)).toEqual(expected);
  });
});

describe('canal names', () => {
  it.each([
    [16, ['MB1', 'MB2', 'DB', 'P']],
    [65, ['MB1', 'MB2', 'DB', 'P']],
    [47, ['MB', 'ML', 'DB', 'DL']],
    [84, ['MB', 'ML', 'DB', 'DL']],
    [14, ['B', 'P']],
    [25, ['B', 'P']],
    [35, ['B', 'L']],
    [13, ['B', 'L']],
    [53, ['B', 'L']],
  ])('tooth %i has %j', (tooth, names) => {
    expect(canalNames(tooth)).toEqual(names);
  });
});

describe('input limits', () => {
  it.each([
    [40, true],
    [40.05, false],
    [0.1, true],
    [0, false],
    [12.3, true],
    [12.34, false],
    [-1, false],
    [Number.NaN, false],
  ])('working length %d is %s', (mm, ok) => {
    expect(isWorkingLength(mm)).toBe(ok);
  });

  it.each([
    ['a tooth that is not on the chart', [{ tooth: 19, parts: [] }], { field: 'teeth', index: 0, reason: 'INVALID_TOOTH' }],
    ['a part the tooth lacks', [{ tooth: 11, parts: [] }, { tooth: 12, parts: ['r2'] }], { field: 'teeth', index: 1, reason: 'INVALID_PART' }],
    ['a repeated part', [{ tooth: 11, parts: ['o', 'o'] }], { field: 'teeth', index: 0, reason: 'DUPLICATE_PART' }],
    ['a repeated tooth', [{ tooth: 11, parts: [] }, { tooth: 11, parts: ['o'] }], { field: 'teeth', index: 1 }],
    ['a part longer than four characters', [{ tooth: 11, parts: ['mesial'] }], { field: 'teeth', index: 0 }],
    ['no teeth', [], { field: 'teeth' }],
    ['33 teeth', Array.from({ length: 33 }, () => ({ tooth: 11, parts: [] })), { field: 'teeth' }],
  ])('refuses %s', (_, teeth, expected) => {
    const extensions = validationOf(() => checkTeeth(teeth));
    expect(extensions).toMatchObject({ code: 'VALIDATION', ...expected });
    if (!('reason' in expected)) expect(extensions).not.toHaveProperty('reason');
  });

  it('keeps teeth in input order with their parts in the tooth order', () => {
    expect(checkTeeth([{ tooth: 26, parts: ['o', 'm'] }, { tooth: 16, parts: [] }])).toEqual([
      { tooth: 26, parts: ['m', 'o'] },
      { tooth: 16, parts: [] },
    ]);
  });

  it.each([
    ['a canal of another tooth type', 11, [{ name: 'P', workingLengthMm: 20, referencePoint: null }], { index: 0, reason: 'INVALID_CANAL' }],
    ['a repeated canal', 11, [{ name: 'B', workingLengthMm: 20, referencePoint: null }, { name: 'B', workingLengthMm: 21, referencePoint: null }], { index: 1 }],
    ['a length with two decimals', 16, [{ name: 'P', workingLengthMm: 40.05, referencePoint: null }], { index: 0 }],
    ['a long reference point', 16, [{ name: 'P', workingLengthMm: 20, referencePoint: 'x'.repeat(201) }], { index: 0 }],
  ])('refuses %s', (_, tooth, canals, expected) => {
    expect(validationOf(() => checkCanals(tooth, canals))).toMatchObject({ code: 'VALIDATION', field: 'canals', ...expected });
  });

  it('stores canal reference points trimmed, blank ones as null', () => {
    expect(checkCanals(46, [{ name: 'MB', workingLengthMm: 21.5, referencePoint: '  cusp ' }, { name: 'DL', workingLengthMm: 40, referencePoint: ' ' }])).toEqual([
      { name: 'MB', workingLengthMm: 21.5, referencePoint: 'cusp' },
      { name: 'DL', workingLengthMm: 40, referencePoint: null },
    ]);
  });

  it.each([
    ['https://example.test/x-ray', 'https://example.test/x-ray'],
    ['  http://example.test  ', 'http://example.test'],
    ['', null],
    ['javascript:alert(1)', 'invalid'],
    ['ftp://example.test', 'invalid'],
    ['example.test', 'invalid'],
    [`https://example.test/${'a'.repeat(2000)}`, 'invalid'],
  ])('link %j gives %j', (link, expected) => {
    if (expected === 'invalid') expect(validationOf(() => optionalLink(link))).toMatchObject({ code: 'VALIDATION', field: 'url' });
    else expect(optionalLink(link)).toBe(expected);
  });
});

describe('effective dentition', () => {
  it.each([
    [null, 5, true, 'CHILD'],
    [null, 6, true, 'MIXED'],
    [null, 12, true, 'MIXED'],
    [null, 13, true, 'ADULT'],
    [null, null, true, 'ADULT'],
    ['MIXED', 30, true, 'MIXED'],
    ['CHILD', 4, false, 'ADULT'],
    [null, 4, false, 'ADULT'],
  ] as const)('stored %s at age %s (child teeth %s) is %s', (stored, age, enabled, expected) => {
    expect(effectiveDentition(stored, age, enabled)).toBe(expected);
  });
});
