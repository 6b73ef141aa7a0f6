import { isAnterior, toothFacts } from './toothFacts';

export type SurfaceName =
  | 'MESIAL' | 'DISTAL' | 'INCISAL' | 'OCCLUSAL' | 'LABIAL' | 'BUCCAL' | 'PALATAL' | 'LINGUAL'
  | 'MESIO_LABIAL' | 'MESIO_BUCCAL' | 'MESIO_PALATAL' | 'MESIO_LINGUAL'
  | 'DISTO_LABIAL' | 'DISTO_BUCCAL' | 'DISTO_PALATAL' | 'DISTO_LINGUAL'
  | 'ROOT' | 'ROOT_BUCCAL';

export interface PartName {
  name: SurfaceName;
  /** The root's number for a root part. */
  root: number | null;
}

/** The five crown surfaces the picker draws. */
export const FACE_PARTS = ['m', 'd', 'o', 'b', 'l'] as const;
/** The corner parts, each covering two faces. */
export const CORNER_PARTS = ['mb', 'ml', 'db', 'dl'] as const;

/** The tooth's part codes in their fixed order: faces, corners, roots, buccal roots. */
export function toothParts(code: number): string[] {
  const { rootCount } = toothFacts(code);
  const roots: string[] = [];
  const buccal: string[] = [];
  for (let root = 1; root <= rootCount; root += 1) {
    roots.push(`r${root}`);
    buccal.push(`rb${root}`);
  }
  return [...FACE_PARTS, ...CORNER_PARTS, ...roots, ...buccal];
}

/** What a part of this tooth is called, or null when the tooth has no such part. */
export function partName(part: string, code: number): PartName | null {
  if (!toothParts(code).includes(part)) return null;
  const { type, arch } = toothFacts(code);
  const anterior = isAnterior(type);
  const upper = arch === 'UPPER';
  const names: Partial<Record<string, SurfaceName>> = {
    m: 'MESIAL',
    d: 'DISTAL',
    o: anterior ? 'INCISAL' : 'OCCLUSAL',
    b: anterior ? 'LABIAL' : 'BUCCAL',
    l: upper ? 'PALATAL' : 'LINGUAL',
    mb: anterior ? 'MESIO_LABIAL' : 'MESIO_BUCCAL',
    ml: upper ? 'MESIO_PALATAL' : 'MESIO_LINGUAL',
    db: anterior ? 'DISTO_LABIAL' : 'DISTO_BUCCAL',
    dl: upper ? 'DISTO_PALATAL' : 'DISTO_LINGUAL',
  };
  const face = names[part];
  if (face !== undefined) return { name: face, root: null };
  const root = /^(r|rb)(\d)$/.exec(part)!;
  return { name: root[1] === 'r' ? 'ROOT' : 'ROOT_BUCCAL', root: Number(root[2]) };
}

/** The letter the surface picker writes on a face: M, D, I or O, La or B, P or L. */
export function pickerLetter(part: (typeof FACE_PARTS)[number], code: number): string {
  const { type, arch } = toothFacts(code);
  const anterior = isAnterior(type);
  return {
    m: 'M',
    d: 'D',
    o: anterior ? 'I' : 'O',
    b: anterior ? 'La' : 'B',
    l: arch === 'UPPER' ? 'P' : 'L',
  }[part];
}

/** The faces a part covers for drawing: a corner covers two, a face itself, a root none. */
export function partFaces(part: string): string[] {
  if ((CORNER_PARTS as readonly string[]).includes(part)) return [part.charAt(0), part.charAt(1)];
  return (FACE_PARTS as readonly string[]).includes(part) ? [part] : [];
}

/** The parts in the tooth's order, unknown codes last in their given order, each once. */
export function sortParts(parts: readonly string[], code: number): string[] {
  const order = toothParts(code);
  const unique = [...new Set(parts)];
  const known = order.filter((part) => unique.includes(part));
  return [...known, ...unique.filter((part) => !order.includes(part))];
}
