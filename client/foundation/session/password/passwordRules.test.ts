import { describe, expect, it } from 'vitest';
import { failingPasswordRules } from './passwordRules';

describe('failingPasswordRules', () => {
  it.each([
    ['meets every rule', 'Abcdef1!', []],
    ['seven characters with every kind still fails length', 'Abcde1!', ['length']],
    ['257 ASCII characters fail length', `Aa1!${'x'.repeat(253)}`, ['length']],
    ['256 ASCII characters pass', `Aa1!${'x'.repeat(252)}`, []],
    ['eight emoji count as eight characters, not sixteen', '😀😀😀😀😀😀Aa', ['number']],
    ['seven emoji are fourteen code units but only seven characters', 'A😀😀😀😀a1', ['length']],
    ['128 emoji are 256 code units and pass', `Aa1${'😀'.repeat(126)}x`, []],
    ['129 emoji are over 256 code units and fail', `Aa1${'😀'.repeat(129)}`, ['length']],
    ['the empty password fails every rule in order', '', ['length', 'upper', 'lower', 'number', 'special']],
    ['non-Latin letters count for their case', 'ÄÖÜäöü12!', []],
    ['a caseless letter is neither upper nor lower', 'مرحبا١٢٣!', ['upper', 'lower']],
    ['Arabic-Indic digits are numbers', 'Abcdefg١!', []],
    ['a space is a special character', 'Abcdefg1 ', []],
    ['letters and digits only miss the special character', 'Abcdefg1', ['special']],
  ])('%s', (_name, password, failing) => {
    expect(failingPasswordRules(password)).toEqual(failing);
  });
});
