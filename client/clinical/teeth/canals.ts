import { toothFacts } from './toothFacts';

/** The root-canal names of a tooth, in order. */
export function canalNames(code: number): string[] {
  const { type, arch } = toothFacts(code);
  if (type === 'MOLAR') return arch === 'UPPER' ? ['MB1', 'MB2', 'DB', 'P'] : ['MB', 'ML', 'DB', 'DL'];
  if (type === 'PREMOLAR' && arch === 'UPPER') return ['B', 'P'];
  return ['B', 'L'];
}
