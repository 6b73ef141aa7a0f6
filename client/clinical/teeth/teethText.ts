import { normalizeDigits } from '../../foundation/locale/numbers/digits';
import { formatTooth, isPalmerLabel, parseTooth, type ToothNotation } from './notation';

const DIRECTION_MARKS = /[\u200e\u200f\u061c]/g;
const SEPARATORS = /[\s,\u060c;\u061b]+/;

export interface ParsedTeeth {
  /** Valid teeth in input order, each once. */
  teeth: number[];
  /** Tokens that are not teeth, each once. */
  rejected: string[];
}

/** The teeth a typed list names: white space, commas and semicolons (Latin or Arabic) separate them. */
export function parseTeethText(text: string, notation: ToothNotation): ParsedTeeth {
  const tokens = normalizeDigits(text).replace(DIRECTION_MARKS, '').split(SEPARATORS).filter((token) => token !== '');
  const teeth: number[] = [];
  const rejected: string[] = [];
  for (let i = 0; i < tokens.length; i += 1) {
    let token = tokens[i] ?? '';
    const next = tokens[i + 1];
    if (notation === 'PALMER' && isPalmerLabel(token) && next !== undefined && parseTooth(token + next, notation) !== null) {
      token += next;
      i += 1;
    }
    const tooth = parseTooth(token, notation);
    if (tooth === null) {
      if (!rejected.includes(token)) rejected.push(token);
    } else if (!teeth.includes(tooth)) {
      teeth.push(tooth);
    }
  }
  return { teeth, rejected };
}

/** The teeth in the notation, joined with ", ". */
export function formatTeeth(teeth: readonly number[], notation: ToothNotation): string {
  return teeth.map((tooth) => formatTooth(tooth, notation)).join(', ');
}
