import { describe, expect, it } from 'vitest';
import { looksLikeInvoiceNumber, searchTerm } from './searchTerm';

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

describe('looksLikeInvoiceNumber', () => {
  it.each([
    ['inv-', true],
    ['INV-2026-0042', true],
    ['inv 42', true],
    ['inv42', true],
    ['inv', true],
    ['42', true],
    ['٤٢', true],
    ['invoice', false],
    ['invent', false],
    ['omar', false],
    ['-42', false],
  ])('%s → %s', (term, expected) => {
    expect(looksLikeInvoiceNumber(term)).toBe(expected);
  });
});
