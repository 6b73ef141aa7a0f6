import { describe, expect, it } from 'vitest';
import { initialsOf } from './initials';

describe('initialsOf', () => {
  it.each([
    ['Layla Haddad', 'LH'],
    ['Dr. Sara Kareem', 'SK'],
    ['د. سارة كريم', 'سك'],
    ['  omar   al saleh ', 'OS'],
    ['Noor', 'N'],
    ['Dr.', 'D'],
    ['', ''],
    ['𝒜lice Brown', '𝒜B'],
  ])('%j → %j', (name, expected) => {
    expect(initialsOf(name)).toBe(expected);
  });
});
