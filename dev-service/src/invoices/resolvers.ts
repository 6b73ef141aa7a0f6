import type { RequestContext } from '../context.js';
import { pageRequest, type Page } from '../lists/paging.js';
import { loadAnyPatientRow } from '../patients/row.js';
import { serviceError } from '../errors.js';
import { parseInvoiceSearch } from './invoiceSearch.js';
import { InvoiceStore, type InvoiceRow } from './store.js';

interface InvoicesArgs {
  filter?: { search?: string | null } | null;
  page?: { page?: number | null; pageSize?: number | null } | null;
}

function invoices(_: unknown, args: InvoicesArgs, context: RequestContext): Page<InvoiceRow> {
  const { db } = context.services;
  const scope = context.caller().scope('VIEW_PATIENTS_INVOICE', 'VIEW_CREATED_PATIENTS_INVOICE');
  const page = pageRequest(args.page);
  const { rows, total } = new InvoiceStore(db).list(scope, parseInvoiceSearch(args.filter?.search), page);
  return { items: rows, total, page: page.page, pageSize: page.pageSize };
}

export const invoiceResolvers = {
  Query: { invoices },
  Invoice: {
    displayNumber: (invoice: InvoiceRow) => `INV-${invoice.number}`,
    branch: (invoice: InvoiceRow) => ({ id: invoice.branchId, name: invoice.branchName }),
    patient: (invoice: InvoiceRow, _: unknown, context: RequestContext) => {
      const row = loadAnyPatientRow(context.services.db, invoice.patientId);
      if (!row) throw serviceError('INTERNAL');
      return row;
    },
  },
};
