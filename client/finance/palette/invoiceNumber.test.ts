import { describe, expect, it } from 'vitest';
import { looksLikeInvoiceNumber } from './invoiceNumber';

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
