import { describe, expect, it } from 'vitest';
import { searchTerm } from './searchTerm';

describe('searchTerm', () => {
  it.each([
    ['one letter', 'a', null],
    ['one letter padded with spaces', '  a  ', null],
    ['two letters', 'ab', 'ab'],
    ['text is trimmed', '  omar  ', 'omar'],
    ['long text is cut to 100 characters', 'x'.repeat(150), 'x'.repeat(100)],
    ['characters, not UTF-16 halves, are counted', '😀'.repeat(101), '😀'.repeat(100)],
  ])('%s', (_case, text, expected) => {
    expect(searchTerm(text)).toBe(expected);
  });
});
