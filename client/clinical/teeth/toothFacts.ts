// Tooth codes: two digits, the tens digit the quadrant and the units digit the position (FDI numbering).

export type Arch = 'UPPER' | 'LOWER';
export type Side = 'RIGHT' | 'LEFT';
export type ToothType = 'INCISOR' | 'CANINE' | 'PREMOLAR' | 'MOLAR';

export interface ToothFacts {
  code: number;
  quadrant: number;
  position: number;
  arch: Arch;
  side: Side;
  primary: boolean;
  type: ToothType;
  /** For a primary tooth, the permanent tooth that replaces it. */
  successor: number | null;
  rootCount: number;
}

/** Whether the value is the code of a permanent (11–48) or primary (51–85) tooth. */
export function isToothCode(code: number): boolean {
  if (!Number.isInteger(code)) return false;
  const quadrant = Math.floor(code / 10);
  const position = code % 10;
  if (quadrant >= 1 && quadrant <= 4) return position >= 1 && position <= 8;
  if (quadrant >= 5 && quadrant <= 8) return position >= 1 && position <= 5;
  return false;
}

function toothType(position: number, primary: boolean): ToothType {
  if (position <= 2) return 'INCISOR';
  if (position === 3) return 'CANINE';
  if (primary) return 'MOLAR';
  return position <= 5 ? 'PREMOLAR' : 'MOLAR';
}

/** The facts of a tooth; throws a RangeError for a value that is not a tooth code. */
export function toothFacts(code: number): ToothFacts {
  if (!isToothCode(code)) throw new RangeError(`${code} is not a tooth`);
  const quadrant = Math.floor(code / 10);
  const position = code % 10;
  const primary = quadrant >= 5;
  const arch: Arch = [1, 2, 5, 6].includes(quadrant) ? 'UPPER' : 'LOWER';
  const side: Side = [1, 4, 5, 8].includes(quadrant) ? 'RIGHT' : 'LEFT';
  const type = toothType(position, primary);
  let rootCount = 1;
  if (type === 'MOLAR') rootCount = arch === 'UPPER' ? 3 : 2;
  else if (code === 14 || code === 24) rootCount = 2;
  return { code, quadrant, position, arch, side, primary, type, successor: primary ? code - 40 : null, rootCount };
}

/** Incisors and canines. */
export function isAnterior(type: ToothType): boolean {
  return type === 'INCISOR' || type === 'CANINE';
}
