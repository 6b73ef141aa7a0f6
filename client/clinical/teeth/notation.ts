import { normalizeDigits } from '../../foundation/locale/numbers/digits';
import { isToothCode, toothFacts } from './toothFacts';

export type ToothNotation = 'FDI' | 'UNIVERSAL' | 'PALMER';
export type PalmerQuadrant = 'UR' | 'UL' | 'LL' | 'LR';

const PRIMARY_LETTERS = 'ABCDEFGHIJKLMNOPQRST';
const PALMER_LABELS: readonly PalmerQuadrant[] = ['UR', 'UL', 'LL', 'LR'];

/** The universal number (1–32) or letter (A–T) of a tooth. */
function universalOf(code: number): string {
  const { quadrant, position } = toothFacts(code);
  switch (quadrant) {
    case 1: return String(9 - position);
    case 2: return String(8 + position);
    case 3: return String(25 - position);
    case 4: return String(24 + position);
    case 5: return PRIMARY_LETTERS.charAt(5 - position);
    case 6: return PRIMARY_LETTERS.charAt(4 + position);
    case 7: return PRIMARY_LETTERS.charAt(15 - position);
    default: return PRIMARY_LETTERS.charAt(14 + position);
  }
}

function palmerQuadrant(quadrant: number): PalmerQuadrant {
  return (['UR', 'UL', 'LL', 'LR'] as const)[((quadrant - 1) % 4) as 0 | 1 | 2 | 3];
}

function palmerPosition(code: number): string {
  const { position, primary } = toothFacts(code);
  return primary ? PRIMARY_LETTERS.charAt(position - 1) : String(position);
}

/** The tooth as the notation writes it: FDI "16", Universal "3" or "A", Palmer "UR6" or "ULC". */
export function formatTooth(code: number, notation: ToothNotation): string {
  if (notation === 'UNIVERSAL') return universalOf(code);
  if (notation === 'PALMER') return palmerQuadrant(toothFacts(code).quadrant) + palmerPosition(code);
  toothFacts(code);
  return String(code);
}

/** The Palmer quadrant and the grid form: the position with a corner mark pointing to the midline ("6┘", "└6"). */
export function palmerGrid(code: number): { quadrant: PalmerQuadrant; grid: string } {
  const quadrant = palmerQuadrant(toothFacts(code).quadrant);
  const position = palmerPosition(code);
  const grid = {
    UR: `${position}\u2518`,
    LR: `${position}\u2510`,
    UL: `\u2514${position}`,
    LL: `\u250c${position}`,
  }[quadrant];
  return { quadrant, grid };
}

function parseUniversal(text: string): number | null {
  if (/^[1-9]$|^[12][0-9]$|^3[0-2]$/.test(text)) {
    const n = Number(text);
    if (n <= 8) return 10 + (9 - n);
    if (n <= 16) return 20 + (n - 8);
    if (n <= 24) return 30 + (25 - n);
    return 40 + (n - 24);
  }
  const index = text.length === 1 ? PRIMARY_LETTERS.indexOf(text) : -1;
  if (index < 0) return null;
  if (index <= 4) return 50 + (5 - index);
  if (index <= 9) return 60 + (index - 4);
  if (index <= 14) return 70 + (15 - index);
  return 80 + (index - 14);
}

function parsePalmer(text: string): number | null {
  const match = /^(UR|UL|LL|LR)([1-8]|[A-E])$/.exec(text);
  if (match === null) return null;
  const [, label = '', position = ''] = match;
  const quadrant = PALMER_LABELS.indexOf(label as PalmerQuadrant) + 1;
  const letter = PRIMARY_LETTERS.indexOf(position);
  const code = letter >= 0 ? (quadrant + 4) * 10 + letter + 1 : quadrant * 10 + Number(position);
  return isToothCode(code) ? code : null;
}

/** The tooth a text names in the notation (Arabic-Indic digits and any case accepted), or null. */
export function parseTooth(text: string, notation: ToothNotation): number | null {
  const clean = normalizeDigits(text.trim()).toUpperCase();
  if (notation === 'UNIVERSAL') return parseUniversal(clean);
  if (notation === 'PALMER') return parsePalmer(clean);
  if (!/^[1-8][1-8]$/.test(clean)) return null;
  const code = Number(clean);
  return isToothCode(code) ? code : null;
}

/** Whether the text is only a Palmer quadrant label ("UR", any case). */
export function isPalmerLabel(text: string): boolean {
  return (PALMER_LABELS as readonly string[]).includes(text.toUpperCase());
}
