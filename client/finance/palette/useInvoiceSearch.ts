import { useMemo } from 'react';
import type { Granted } from '../../foundation/shell/access/accessLevel';
import { searchTerm } from '../../foundation/workspace/palette/searchTerm';
import { useRemoteSearch, type RemoteSearch } from '../../foundation/workspace/palette/useRemoteSearch';
import { FindInvoiceByNumberDocument } from '../../src/gql/graphql';
import { canViewInvoices } from './invoiceAccess';
import { looksLikeInvoiceNumber } from './invoiceNumber';
import type { FoundInvoice } from './InvoiceResult';

const invoiceHref = (id: string) => `/finance/invoices/${encodeURIComponent(id)}`;

/** The invoices a term finds, each with the address that opens it (and `suffix` after it). */
function useInvoices(term: string | null, suffix = ''): RemoteSearch<FoundInvoice> {
  const search = useRemoteSearch(FindInvoiceByNumberDocument, term, (data) => data.invoices.items);
  const items = useMemo(
    () => search.items.map((invoice) => ({ ...invoice, value: `invoice:${invoice.id}`, href: invoiceHref(invoice.id) + suffix })),
    [search.items, suffix],
  );
  return { ...search, items };
}

/** The palette's invoice search: a term that reads like an invoice number, for a user who may see invoices. */
export function usePaletteInvoices(text: string, granted: Granted): RemoteSearch<FoundInvoice> {
  const term = searchTerm(text);
  return useInvoices(term !== null && canViewInvoices(granted) && looksLikeInvoiceNumber(term) ? term : null);
}

/** The invoices any text of two characters or more finds, for the collect-payment dialog; each opens ready to collect. */
export function useInvoiceSearch(text: string): RemoteSearch<FoundInvoice> {
  return useInvoices(searchTerm(text), '?collect=1');
}
