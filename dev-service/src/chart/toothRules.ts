// What the service knows of teeth: which codes are teeth, which parts (surfaces and roots) and which canals a tooth
// has. Teeth are two-digit FDI codes: quadrants 1-4 permanent at positions 1-8, quadrants 5-8 primary at 1-5.

import type { ChartReason } from '../generated/contract.js';

/** Why a tooth, part or canal was refused: the schema's chart reasons. */
export type ToothReason = ChartReason;

const SURFACES = ['m', 'd', 'o', 'b', 'l', 'mb', 'ml', 'db', 'dl'] as const;

export function isTooth(code: number): boolean {
  if (!Number.isInteger(code)) return false;
  const quadrant = Math.floor(code / 10);
  const position = code % 10;
  if (quadrant >= 1 && quadrant <= 4) return position >= 1 && position <= 8;
  if (quadrant >= 5 && quadrant <= 8) return position >= 1 && position <= 5;
  return false;
}

export function isPrimaryTooth(code: number): boolean {
  return isTooth(code) && code >= 51;
}

function isUpper(code: number): boolean {
  return [1, 2, 5, 6].includes(Math.floor(code / 10));
}

function isMolar(code: number): boolean {
  const position = code % 10;
  return isPrimaryTooth(code) ? position >= 4 : position >= 6;
}

function isPremolar(code: number): boolean {
  const position = code % 10;
  return !isPrimaryTooth(code) && (position === 4 || position === 5);
}

/** Molars: 3 upper, 2 lower; the upper first premolars 14 and 24: 2; every other tooth 1. */
export function rootCount(code: number): number {
  if (isMolar(code)) return isUpper(code) ? 3 : 2;
  return code === 14 || code === 24 ? 2 : 1;
}

/** The tooth's part codes in their stored order: surfaces, then roots and buccal roots up to its root count. */
export function toothParts(code: number): string[] {
  if (!isTooth(code)) return [];
  const roots = Array.from({ length: rootCount(code) }, (_, index) => index + 1);
  return [...SURFACES, ...roots.map((n) => `r${n}`), ...roots.map((n) => `rb${n}`)];
}

/** The canal names of a tooth by its type. */
export function canalNames(code: number): string[] {
  if (!isTooth(code)) return [];
  if (isMolar(code)) return isUpper(code) ? ['MB1', 'MB2', 'DB', 'P'] : ['MB', 'ML', 'DB', 'DL'];
  if (isPremolar(code) && isUpper(code)) return ['B', 'P'];
  return ['B', 'L'];
}

export type PartsCheck = { ok: true; parts: string[] } | { ok: false; reason: ToothReason };

/** The parts put in the tooth's order, or why they do not fit the tooth. */
export function checkParts(code: number, parts: readonly string[]): PartsCheck {
  if (!isTooth(code)) return { ok: false, reason: 'INVALID_TOOTH' };
  const order = toothParts(code);
  if (parts.some((part) => !order.includes(part))) return { ok: false, reason: 'INVALID_PART' };
  if (new Set(parts).size !== parts.length) return { ok: false, reason: 'DUPLICATE_PART' };
  return { ok: true, parts: [...parts].sort((a, b) => order.indexOf(a) - order.indexOf(b)) };
}
