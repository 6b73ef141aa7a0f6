import { describe, expect, it } from 'vitest';
import { hashPassword, passwordProblems, verifyPassword } from './passwords.js';

describe('new password rules', () => {
  it.each([
    ['Abcdef1!', []],
    ['Ab1!xyz', ['length']],
    [`Aa1!${'x'.repeat(253)}`, ['length']],
    [`Aa1!${'x'.repeat(252)}`, []],
    ['abcdefg1!', ['upper']],
    ['ABCDEFG1!', ['lower']],
    ['Abcdefgh!', ['number']],
    ['Abcdefgh1', ['special']],
    ['Ärger١٢٣؟x', []],
    ['', ['length', 'upper', 'lower', 'number', 'special']],
  ])('%j breaks %j', (password, problems) => {
    expect(passwordProblems(password)).toEqual(problems);
  });
});

describe('password hashes', () => {
  it('verify the password they were made from and nothing else', async () => {
    const stored = await hashPassword('Demo#2026');
    expect(stored).not.toContain('Demo#2026');
    expect(await verifyPassword('Demo#2026', stored)).toBe(true);
    expect(await verifyPassword('demo#2026', stored)).toBe(false);
    expect(await verifyPassword('Demo#2026', 'plain:Demo#2026')).toBe(false);
  });
});
