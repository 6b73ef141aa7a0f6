import { normalizeForSearch } from '@corvane/search-text';

const INVOICE_NUMBER = /^(?:inv(?:[\s\-0-9]|$)|[0-9])/;

/** True when a term reads like an invoice number: "inv" followed by a space, "-", a digit or nothing, or a digit. */
export function looksLikeInvoiceNumber(term: string): boolean {
  return INVOICE_NUMBER.test(normalizeForSearch(term));
}
