import { describe, expect, it } from 'vitest';
import { checkNewPassword, markedRules } from './newPasswordCheck';

describe('checkNewPassword', () => {
  it.each([
    ['a weak password stops before the repeat is looked at', 'short', '', { kind: 'weak' }],
    ['an empty repeat', 'Abcdef1!', '', { kind: 'repeat', problem: 'empty' }],
    ['a different repeat', 'Abcdef1!', 'Abcdef1?', { kind: 'repeat', problem: 'mismatch' }],
    ['a repeat with an extra space is different: nothing is trimmed', ' Abcdef1!', 'Abcdef1!', { kind: 'repeat', problem: 'mismatch' }],
    ['matching strong passwords', ' Abcdef1! ', ' Abcdef1! ', { kind: 'ready' }],
  ])('%s', (_name, password, repeat, expected) => {
    expect(checkNewPassword(password, repeat)).toEqual(expected);
  });
});

describe('markedRules', () => {
  it.each([
    ['nothing before the first submit', 'abc', { submitted: false, refused: false }, []],
    ['the failing rules after a submit', 'abc', { submitted: true, refused: false }, ['length', 'upper', 'number', 'special']],
    ['none when every rule passes', 'Abcdef1!', { submitted: true, refused: false }, []],
    ['every rule after the server refused', 'Abcdef1!', { submitted: true, refused: true }, ['length', 'upper', 'lower', 'number', 'special']],
  ])('%s', (_name, password, marking, expected) => {
    expect(markedRules(password, marking)).toEqual(expected);
  });
});
