import { normalizeForSearch } from '@corvane/search-text';

/** Shorter text than this searches nothing on the server. */
export const MIN_SEARCH_LENGTH = 2;
const MAX_SEARCH_LENGTH = 100;

/** What a typed text sends to the server: trimmed and cut to 100 characters; null when it is too short to search. */
export function searchTerm(text: string): string | null {
  const characters = Array.from(text.trim()).slice(0, MAX_SEARCH_LENGTH);
  return characters.length >= MIN_SEARCH_LENGTH ? characters.join('') : null;
}

const INVOICE_NUMBER = /^(?:inv(?:[\s\-0-9]|$)|[0-9])/;

/** True when a term reads like an invoice number: "inv" followed by a space, "-", a digit or nothing, or a digit. */
export function looksLikeInvoiceNumber(term: string): boolean {
  return INVOICE_NUMBER.test(normalizeForSearch(term));
}
