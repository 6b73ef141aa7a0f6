import { normalizeForSearch } from '@corvane/search-text';
import { MAX_SEARCH_LENGTH, patientSearchTerms } from '../patients/searchText.js';

/** What an invoice search text asks for: invoice numbers that begin with some digits, or a patient's name. */
export type InvoiceSearch =
  | { kind: 'all' }
  | { kind: 'number'; digits: string }
  | { kind: 'patient'; terms: string[] };

// "inv", "INV-10", "inv 1001", "1001" and "١٠٠١" are numbers; "inv" alone asks for every number.
const INVOICE_NUMBER = /^(?:inv)?[\s-]*(\d*)$/;

export function parseInvoiceSearch(search: string | null | undefined): InvoiceSearch {
  const text = normalizeForSearch((search ?? '').slice(0, MAX_SEARCH_LENGTH)).trim();
  if (!text) return { kind: 'all' };
  const number = INVOICE_NUMBER.exec(text);
  if (number) return number[1] ? { kind: 'number', digits: number[1] } : { kind: 'all' };
  return { kind: 'patient', terms: patientSearchTerms(text) };
}
