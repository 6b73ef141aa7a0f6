import { normalizeDigits } from '../../locale/numbers/digits';
import type { NumberMarks } from './numberMarks';

/** The grid and bounds of a number field. */
export interface NumberGrid {
  readonly min: number;
  readonly max: number;
  /** Distance between grid points, counted from the minimum; always above 0. */
  readonly step: number;
  /** Fraction digits the field shows and rounds to. */
  readonly digits: number;
}

const ARABIC_DECIMAL_SEPARATOR = /\u066b/g;
const ARABIC_THOUSANDS_SEPARATOR = /\u066c/g;
const GRID_TOLERANCE = 1e-9;

/** Decimal places written in a number: 0.25 → 2, 1e-4 → 4, 3 → 0. */
export function decimalsOf(value: number): number {
  if (!Number.isFinite(value)) return 0;
  const [mantissa = '', exponent] = value.toString().split('e');
  const written = mantissa.split('.')[1]?.length ?? 0;
  return Math.max(0, written - Number(exponent ?? 0));
}

/** A step of 0 or less, or no step, counts as 1. */
export function effectiveStep(step: number | undefined): number {
  return step !== undefined && Number.isFinite(step) && step > 0 ? step : 1;
}

export function roundTo(value: number, digits: number): number {
  const rounded = Number(value.toFixed(digits));
  return Object.is(rounded, -0) ? 0 : rounded;
}

export interface TypingRules {
  readonly marks: NumberMarks;
  readonly allowDecimal: boolean;
  readonly allowMinus: boolean;
}

/** Typed text with Latin digits, the Arabic separators as the language's marks, and nothing else foreign. */
export function sanitizeTyped(text: string, { marks, allowDecimal, allowMinus }: TypingRules): string {
  const normalized = normalizeDigits(text)
    .replace(ARABIC_DECIMAL_SEPARATOR, marks.decimal)
    .replace(ARABIC_THOUSANDS_SEPARATOR, marks.group);
  let kept = '';
  for (const char of normalized) {
    if (/[0-9]/.test(char) || char === marks.group) kept += char;
    else if (char === marks.decimal && allowDecimal) kept += char;
    else if (char === '-' && allowMinus) kept += char;
  }
  return kept;
}

export type TypedReading = { readonly kind: 'blank' } | { readonly kind: 'unreadable' } | { readonly kind: 'number'; readonly value: number };

/** What sanitized text says: nothing at all, something that is not a number, or a number. */
export function readTyped(text: string, marks: NumberMarks): TypedReading {
  if (text.trim() === '') return { kind: 'blank' };
  if (!/[0-9]/.test(text)) return { kind: 'unreadable' };
  const plain = text.split(marks.group).join('').split(marks.decimal).join('.');
  if (!/^-?(\d+\.?\d*|\.\d+)$/.test(plain)) return { kind: 'unreadable' };
  const value = Number(plain);
  return Number.isFinite(value) ? { kind: 'number', value: Object.is(value, -0) ? 0 : value } : { kind: 'unreadable' };
}

/** Steps from the minimum to the value, as a fraction where the value is between grid points. */
function gridIndex(value: number, grid: NumberGrid): number {
  return (value - grid.min) / grid.step;
}

function gridPoint(index: number, grid: NumberGrid): number {
  return roundTo(grid.min + index * grid.step, grid.digits);
}

export function isOnGrid(value: number, grid: NumberGrid): boolean {
  const index = gridIndex(value, grid);
  return Math.abs(index - Math.round(index)) < GRID_TOLERANCE;
}

/** The nearest grid point. */
export function snapToGrid(value: number, grid: NumberGrid): number {
  return gridPoint(Math.round(gridIndex(value, grid)), grid);
}

export function clampTo(value: number, grid: Pick<NumberGrid, 'min' | 'max'>): number {
  return Math.min(grid.max, Math.max(grid.min, value));
}

export interface Committed {
  readonly value: number;
  /** The bound the value was pulled back to, if it was out of bounds. */
  readonly clampedAt: 'min' | 'max' | null;
}

/** A typed value as the field keeps it: snapped to the grid (or only rounded when precise), then clamped. */
export function commitValue(value: number, grid: NumberGrid, precise: boolean): Committed {
  const placed = precise ? roundTo(value, grid.digits) : snapToGrid(value, grid);
  if (placed > grid.max) return { value: grid.max, clampedAt: 'max' };
  if (placed < grid.min) return { value: grid.min, clampedAt: 'min' };
  return { value: placed, clampedAt: null };
}

/**
 * Moves `count` grid steps up (positive) or down (negative). A value between grid points first moves to the
 * neighbouring point in that direction, which counts as one step. The result is clamped.
 */
export function moveSteps(value: number, count: number, grid: NumberGrid): Committed {
  if (count === 0) return { value, clampedAt: null };
  const index = gridIndex(value, grid);
  const onGrid = Math.abs(index - Math.round(index)) < GRID_TOLERANCE;
  const from = onGrid ? Math.round(index) : count > 0 ? Math.ceil(index) - 1 : Math.floor(index) + 1;
  const target = gridPoint(from + count, grid);
  if (target > grid.max) return { value: grid.max, clampedAt: 'max' };
  if (target < grid.min) return { value: grid.min, clampedAt: 'min' };
  return { value: target, clampedAt: null };
}

/** Where a typed value stands against the bounds. */
export function boundStatus(value: number, grid: Pick<NumberGrid, 'min' | 'max'>): 'min' | 'max' | null {
  if (value > grid.max) return 'max';
  if (value < grid.min) return 'min';
  return null;
}

/** A bound as the limit hint shows it: at most four fraction digits. */
export const HINT_FRACTION_DIGITS = 4;

/** Steps a scrub of `dx` pixels makes: none until the pointer moved 3 px, then one per 6 px. */
export function scrubSteps(dx: number): number {
  if (Math.abs(dx) < 3) return 0;
  return Math.trunc(dx / 6);
}
