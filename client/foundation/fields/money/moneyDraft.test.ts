import { describe, expect, it } from 'vitest';
import {
  completeDraft,
  deleteAcrossMark,
  displayCaretOf,
  displayOf,
  draftFromEdit,
  draftToMinor,
  largestMinor,
  minorToDraft,
  pastedDraft,
  pasteInto,
  placeholderOf,
  stepAmount,
} from './moneyDraft';

const EN = { group: ',', decimal: '.' };
const USD = { marks: EN, minorDigits: 2 };
const JPY = { marks: EN, minorDigits: 0 };
const KWD = { marks: EN, minorDigits: 3 };

describe('showing a draft', () => {
  it.each([
    ['', ''],
    ['5', '5'],
    ['1234', '1,234'],
    ['1234567.5', '1,234,567.5'],
    ['123456.', '123,456.'],
  ])('%j is shown as %j', (raw, shown) => {
    expect(displayOf(raw, EN)).toBe(shown);
    expect(displayOf(raw, { group: '.', decimal: ',' })).toBe(shown.replace(/[.,]/g, (mark) => (mark === '.' ? ',' : '.')));
  });

  it.each([
    ['', USD, ''],
    ['12', USD, '.00'],
    ['12.', USD, '00'],
    ['12.5', USD, '0'],
    ['12.50', USD, ''],
    ['12', JPY, ''],
    ['1.2', KWD, '00'],
  ] as const)('%j in %j has the faint tail %j', (raw, rules, tail) => {
    expect(placeholderOf(raw, rules)).toBe(tail);
  });

  it.each([
    ['1234', 0, 0],
    ['1234', 1, 1],
    ['1234', 2, 3],
    ['1234', 4, 5],
    ['1234567.5', 4, 5],
    ['1234567.5', 9, 11],
  ])('caret %j:%i is at %i on screen', (raw, caret, shown) => {
    expect(displayCaretOf(raw, caret, EN)).toBe(shown);
  });
});

describe('editing a draft', () => {
  it.each([
    // shown text after the browser's edit, caret there, resulting draft (null: refused)
    ['1,2345', 6, USD, { raw: '12345', caret: 5 }],
    ['12,345', 2, USD, { raw: '12345', caret: 2 }],
    ['١٢٣', 3, USD, { raw: '123', caret: 3 }],
    ['١٢\u066b٥', 4, USD, { raw: '12.5', caret: 4 }],
    ['12a', 3, USD, { raw: '12', caret: 2 }],
    ['007', 3, USD, { raw: '7', caret: 1 }],
    ['00', 2, USD, { raw: '0', caret: 1 }],
    ['.', 1, USD, { raw: '0.', caret: 2 }],
    ['0.05', 4, USD, { raw: '0.05', caret: 4 }],
    ['50', 1, USD, { raw: '50', caret: 1 }],
    ['12.345', 6, USD, null],
    ['12.3.', 5, USD, null],
    ['12.5', 3, JPY, null],
    ['1234567890123', 13, USD, null],
    ['123456789012', 12, USD, { raw: '123456789012', caret: 12 }],
  ] as const)('%j with the caret at %i gives %j', (text, caret, rules, draft) => {
    expect(draftFromEdit(text, caret, rules)).toEqual(draft);
  });

  it('reads a comma as the decimal mark where the language groups with points', () => {
    expect(draftFromEdit('1.234,5', 7, { marks: { group: '.', decimal: ',' }, minorDigits: 2 })).toEqual({ raw: '1234.5', caret: 6 });
  });

  it.each([
    ['1,234', 2, 'backward', { raw: '234', caret: 0 }],
    ['12,345', 3, 'backward', { raw: '1345', caret: 1 }],
    ['12,345', 2, 'forward', { raw: '1245', caret: 2 }],
    ['12,345', 4, 'backward', null],
    ['12,345', 1, 'forward', null],
    ['1,000', 2, 'backward', { raw: '0', caret: 0 }],
  ] as const)('%j at %i deleting %s across a mark gives %j', (display, caret, direction, draft) => {
    expect(deleteAcrossMark(display, caret, direction, USD)).toEqual(draft);
  });
});

describe('pasting', () => {
  it.each([
    ['1,234.50', '1234.50'],
    ['١٬٢٣٤٫٥٠', '1234.50'],
    ['1.234,5', '1234.5'],
    ['USD 1,234.50 ', '1234.50'],
    ['1,234', '1234'],
    ['1,234,567', '1234567'],
    ['12.5 $', '12.5'],
    ['abc', ''],
  ])('%j pastes as %j', (text, draft) => {
    expect(pastedDraft(text)).toBe(draft);
  });

  it('replaces the selection and refuses what breaks the limits', () => {
    expect(pasteInto('999', 1, 2, '1,234', USD)).toEqual({ raw: '912349', caret: 5 });
    expect(pasteInto('', 0, 0, '0.5', USD)).toEqual({ raw: '0.5', caret: 3 });
    expect(pasteInto('12.5', 4, 4, '3.25', USD)).toBeNull();
    expect(pasteInto('', 0, 0, '12.50', JPY)).toBeNull();
  });
});

describe('amounts', () => {
  it.each([
    ['', USD, null, ''],
    ['12', USD, 1200, '12.00'],
    ['12.', USD, 1200, '12.00'],
    ['12.5', USD, 1250, '12.50'],
    ['0.05', USD, 5, '0.05'],
    ['150000', JPY, 150000, '150000'],
    ['1.2', KWD, 1200, '1.200'],
  ] as const)('%j in %j is %s minor units, completed as %j', (raw, rules, minor, complete) => {
    expect(draftToMinor(raw, rules.minorDigits)).toBe(minor);
    expect(completeDraft(raw, rules.minorDigits)).toBe(complete);
    if (minor !== null) expect(minorToDraft(minor, rules.minorDigits)).toBe(complete);
  });

  it.each([
    [1000, 100, {}, { value: 1100, clampedAt: null }],
    [null, 100, {}, { value: 100, clampedAt: null }],
    [50, -100, {}, { value: 0, clampedAt: null }],
    [50, -100, { min: 20 }, { value: 20, clampedAt: 'min' }],
    [950, 100, { max: 1000 }, { value: 1000, clampedAt: 'max' }],
    [largestMinor(2), 100, {}, { value: largestMinor(2), clampedAt: null }],
  ] as const)('%s stepped by %i within %j is %j', (value, delta, bounds, result) => {
    expect(stepAmount(value, delta, bounds, 2)).toEqual(result);
  });
});
