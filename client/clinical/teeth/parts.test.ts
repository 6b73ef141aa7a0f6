import { describe, expect, it } from 'vitest';
import { canalNames } from './canals';
import { partFaces, partName, pickerLetter, sortParts, toothParts } from './parts';
import { toothFacts } from './toothFacts';

const FACES_AND_CORNERS = ['m', 'd', 'o', 'b', 'l', 'mb', 'ml', 'db', 'dl'];

describe('toothFacts', () => {
  it.each([
    [11, 'UPPER', 'RIGHT', false, 'INCISOR', null, 1],
    [22, 'UPPER', 'LEFT', false, 'INCISOR', null, 1],
    [33, 'LOWER', 'LEFT', false, 'CANINE', null, 1],
    [14, 'UPPER', 'RIGHT', false, 'PREMOLAR', null, 2],
    [24, 'UPPER', 'LEFT', false, 'PREMOLAR', null, 2],
    [15, 'UPPER', 'RIGHT', false, 'PREMOLAR', null, 1],
    [44, 'LOWER', 'RIGHT', false, 'PREMOLAR', null, 1],
    [16, 'UPPER', 'RIGHT', false, 'MOLAR', null, 3],
    [28, 'UPPER', 'LEFT', false, 'MOLAR', null, 3],
    [36, 'LOWER', 'LEFT', false, 'MOLAR', null, 2],
    [48, 'LOWER', 'RIGHT', false, 'MOLAR', null, 2],
    [51, 'UPPER', 'RIGHT', true, 'INCISOR', 11, 1],
    [64, 'UPPER', 'LEFT', true, 'MOLAR', 24, 3],
    [75, 'LOWER', 'LEFT', true, 'MOLAR', 35, 2],
    [83, 'LOWER', 'RIGHT', true, 'CANINE', 43, 1],
  ])('%i: %s %s, primary %s, %s, successor %s, %i roots', (code, arch, side, primary, type, successor, rootCount) => {
    expect(toothFacts(code)).toMatchObject({ arch, side, primary, type, successor, rootCount });
  });

  it.each([0, 9, 10, 19, 20, 49, 50, 56, 66, 76, 86, 90, 99, 11.5, NaN])('refuses %s', (code) => {
    expect(() => toothFacts(code)).toThrow(RangeError);
  });
});

describe('parts of a tooth', () => {
  it.each([
    [14, ['r1', 'r2', 'rb1', 'rb2']],
    [11, ['r1', 'rb1']],
    [16, ['r1', 'r2', 'r3', 'rb1', 'rb2', 'rb3']],
    [46, ['r1', 'r2', 'rb1', 'rb2']],
    [54, ['r1', 'r2', 'r3', 'rb1', 'rb2', 'rb3']],
  ])('tooth %i has the faces, the corners and the roots %j', (code, roots) => {
    expect(toothParts(code)).toEqual([...FACES_AND_CORNERS, ...roots]);
  });

  it.each([
    ['o', 11, 'INCISAL', null], ['o', 16, 'OCCLUSAL', null],
    ['b', 13, 'LABIAL', null], ['b', 45, 'BUCCAL', null],
    ['l', 21, 'PALATAL', null], ['l', 31, 'LINGUAL', null], ['l', 64, 'PALATAL', null],
    ['mb', 12, 'MESIO_LABIAL', null], ['mb', 36, 'MESIO_BUCCAL', null],
    ['ml', 26, 'MESIO_PALATAL', null], ['ml', 41, 'MESIO_LINGUAL', null],
    ['db', 73, 'DISTO_LABIAL', null], ['db', 17, 'DISTO_BUCCAL', null],
    ['dl', 15, 'DISTO_PALATAL', null], ['dl', 83, 'DISTO_LINGUAL', null],
    ['m', 48, 'MESIAL', null], ['d', 48, 'DISTAL', null],
    ['r2', 14, 'ROOT', 2], ['rb3', 26, 'ROOT_BUCCAL', 3],
  ])('%s on %i is %s', (part, code, name, root) => {
    expect(partName(part, code)).toEqual({ name, root });
  });

  it.each([['r2', 11], ['rb2', 15], ['r3', 36], ['x', 16], ['M', 16], ['r0', 16]])('%s is not on tooth %i', (part, code) => {
    expect(partName(part, code)).toBeNull();
  });

  it.each([
    [11, 'M D I La P'],
    [16, 'M D O B P'],
    [33, 'M D I La L'],
    [85, 'M D O B L'],
  ])('picker letters of %i read %s', (code, letters) => {
    expect((['m', 'd', 'o', 'b', 'l'] as const).map((part) => pickerLetter(part, code)).join(' ')).toBe(letters);
  });

  it.each([['mb', ['m', 'b']], ['dl', ['d', 'l']], ['o', ['o']], ['r1', []], ['zz', []]])('%s covers %j', (part, faces) => {
    expect(partFaces(part)).toEqual(faces);
  });

  it('orders parts as the tooth does, each once, unknown codes last', () => {
    expect(sortParts(['rb1', 'x', 'o', 'm', 'o', 'r1', 'dl'], 14)).toEqual(['m', 'o', 'dl', 'r1', 'rb1', 'x']);
  });
});

describe('canalNames', () => {
  it.each([
    [16, ['MB1', 'MB2', 'DB', 'P']], [27, ['MB1', 'MB2', 'DB', 'P']], [55, ['MB1', 'MB2', 'DB', 'P']],
    [36, ['MB', 'ML', 'DB', 'DL']], [84, ['MB', 'ML', 'DB', 'DL']],
    [14, ['B', 'P']], [25, ['B', 'P']],
    [34, ['B', 'L']], [11, ['B', 'L']], [43, ['B', 'L']], [53, ['B', 'L']],
  ])('tooth %i: %j', (code, names) => {
    expect(canalNames(code)).toEqual(names);
  });
});
