import { MAX_INTEGER_DIGITS, parseAmount } from '../../locale/numbers/amount';
import { normalizeDigits } from '../../locale/numbers/digits';
import { majorUnitsText, minorUnits } from '../../locale/numbers/money';
import type { NumberMarks } from '../number/numberMarks';

/**
 * A money draft is kept as plain text of digits and at most one "." (whatever marks the language shows), with
 * the caret as an index into that text. The screen shows it grouped; these functions move between the two.
 */
export interface Draft {
  readonly raw: string;
  readonly caret: number;
}

export interface DraftRules {
  readonly marks: NumberMarks;
  readonly minorDigits: number;
}

const ARABIC_DECIMAL_SEPARATOR = '\u066b';

function isDecimalMark(char: string, marks: NumberMarks): boolean {
  return char === marks.decimal || char === ARABIC_DECIMAL_SEPARATOR || (char === '.' && marks.group !== '.');
}

/** The draft as shown: the integer part grouped in threes with the language's marks. */
export function displayOf(raw: string, marks: NumberMarks): string {
  const point = raw.indexOf('.');
  const integer = point < 0 ? raw : raw.slice(0, point);
  const grouped = integer.replace(/\B(?=(\d{3})+(?!\d))/g, marks.group);
  return point < 0 ? grouped : `${grouped}${marks.decimal}${raw.slice(point + 1)}`;
}

/** The faint tail that shows the fraction digits not typed yet. */
export function placeholderOf(raw: string, { marks, minorDigits }: DraftRules): string {
  if (raw === '' || minorDigits === 0) return '';
  const point = raw.indexOf('.');
  if (point < 0) return `${marks.decimal}${'0'.repeat(minorDigits)}`;
  return '0'.repeat(Math.max(0, minorDigits - (raw.length - point - 1)));
}

/** Caret in the shown text → caret in the draft: grouping marks before it do not count. */
export function rawCaretOf(display: string, caret: number, marks: NumberMarks): number {
  let count = 0;
  for (const char of display.slice(0, caret)) if (char !== marks.group) count += 1;
  return count;
}

/** Caret in the draft → caret in the shown text, just after the draft character before it. */
export function displayCaretOf(raw: string, caret: number, marks: NumberMarks): number {
  const display = displayOf(raw, marks);
  let seen = 0;
  let index = 0;
  while (seen < caret && index < display.length) {
    if (display[index] !== marks.group) seen += 1;
    index += 1;
  }
  return index;
}

/** Leading zeros dropped (a single "0" kept alone or before the mark), the caret moved with the text. */
function tidy({ raw, caret }: Draft): Draft {
  const point = raw.indexOf('.');
  const integer = point < 0 ? raw : raw.slice(0, point);
  const rest = point < 0 ? '' : raw.slice(point);
  const trimmed = integer.replace(/^0+/, '');
  const kept = trimmed === '' && raw !== '' ? '0' : trimmed;
  let moved: number;
  if (caret > integer.length) moved = caret + kept.length - integer.length;
  else if (trimmed === '') moved = Math.min(caret, kept.length);
  else moved = caret - Math.min(caret, integer.length - trimmed.length);
  return { raw: kept + rest, caret: moved };
}

/** The draft if it fits the currency: one mark, at most 12 integer digits and the minor digits after the mark. */
function fitted(draft: Draft, { minorDigits }: DraftRules): Draft | null {
  const parts = draft.raw.split('.');
  if (parts.length > 2) return null;
  const [integer = '', fraction] = parts;
  if (integer.length > MAX_INTEGER_DIGITS) return null;
  if (fraction !== undefined && (minorDigits === 0 || fraction.length > minorDigits)) return null;
  return tidy(draft);
}

/**
 * The draft after the browser edited the shown text: digits normalised, decimal marks read, everything else
 * (grouping marks included) dropped. Null when the edit would break the currency's limits.
 */
export function draftFromEdit(text: string, caret: number, rules: DraftRules): Draft | null {
  let raw = '';
  let rawCaret = 0;
  [...normalizeDigits(text)].forEach((char, index) => {
    const kept = /[0-9]/.test(char) ? char : isDecimalMark(char, rules.marks) ? '.' : '';
    raw += kept;
    if (index < caret) rawCaret += kept.length;
  });
  return fitted({ raw, caret: rawCaret }, rules);
}

/** Backspace just after a grouping mark or Delete just before one removes the digit beyond it; null otherwise. */
export function deleteAcrossMark(display: string, caret: number, direction: 'backward' | 'forward', rules: DraftRules): Draft | null {
  const { marks } = rules;
  const raw = [...display].filter((char) => char !== marks.group).join('').replace(marks.decimal, '.');
  const rawCaret = rawCaretOf(display, caret, marks);
  if (direction === 'backward' && display[caret - 1] === marks.group && rawCaret > 0) {
    return fitted({ raw: raw.slice(0, rawCaret - 1) + raw.slice(rawCaret), caret: rawCaret - 1 }, rules);
  }
  if (direction === 'forward' && display[caret] === marks.group && rawCaret < raw.length) {
    return fitted({ raw: raw.slice(0, rawCaret) + raw.slice(rawCaret + 1), caret: rawCaret }, rules);
  }
  return null;
}

/** Pasted text as a draft: a final "." or "," with one or two digits is the fraction; other non-digits go. */
export function pastedDraft(text: string): string {
  const normalized = normalizeDigits(text);
  const fraction = /[.,\u066b\u066c\u060c](\d{1,2})\D*$/.exec(normalized);
  const digitsOf = (part: string) => part.replace(/\D/g, '');
  if (!fraction) return digitsOf(normalized);
  return `${digitsOf(normalized.slice(0, fraction.index))}.${fraction[1]}`;
}

/** A paste over the draft's selection [start, end), or null when the result breaks the currency's limits. */
export function pasteInto(raw: string, start: number, end: number, text: string, rules: DraftRules): Draft | null {
  const pasted = pastedDraft(text);
  return fitted({ raw: raw.slice(0, start) + pasted + raw.slice(end), caret: start + pasted.length }, rules);
}

/** The draft completed to the full number of minor digits ("12.5" → "12.50"); an empty draft stays empty. */
export function completeDraft(raw: string, minorDigits: number): string {
  if (raw === '') return '';
  const minor = draftToMinor(raw, minorDigits);
  return minor === null ? raw : minorToDraft(minor, minorDigits);
}

/** The draft's amount in minor units, or null for an empty draft. */
export function draftToMinor(raw: string, minorDigits: number): number | null {
  if (raw === '' || raw === '.') return null;
  const parsed = parseAmount(raw, minorDigits);
  return 'minor' in parsed ? Number(parsed.minor) : null;
}

/** Minor units as a complete draft; a value that is not a safe integer is a programming error. */
export function minorToDraft(minor: number, minorDigits: number): string {
  return majorUnitsText(minorUnits(minor), minorDigits);
}

/** The largest amount a draft can hold: twelve integer digits and every minor digit at 9. */
export function largestMinor(minorDigits: number): number {
  return 10 ** (MAX_INTEGER_DIGITS + minorDigits) - 1;
}

export interface MoneyBounds {
  readonly min?: number;
  readonly max?: number;
}

export interface Stepped {
  readonly value: number;
  readonly clampedAt: 'min' | 'max' | null;
}

/** `value` moved by `delta` minor units, kept between the bounds (never below 0 nor past what a draft holds). */
export function stepAmount(value: number | null, delta: number, { min, max }: MoneyBounds, minorDigits: number): Stepped {
  const lowest = Math.max(0, min ?? 0);
  const highest = Math.min(max ?? Number.POSITIVE_INFINITY, largestMinor(minorDigits));
  const target = (value ?? 0) + delta;
  if (target > highest) return { value: highest, clampedAt: max !== undefined && max <= highest ? 'max' : null };
  if (target < lowest) return { value: lowest, clampedAt: min !== undefined && min > 0 ? 'min' : null };
  return { value: target, clampedAt: null };
}

/** Which bound a value breaks, if any. */
export function brokenBound(value: number | null, { min, max }: MoneyBounds): 'min' | 'max' | null {
  if (value === null) return null;
  if (max !== undefined && value > max) return 'max';
  if (min !== undefined && value < min) return 'min';
  return null;
}
