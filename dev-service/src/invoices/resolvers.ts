import type { QueryResolvers, Resolvers } from '../generated/graphql.js';
import { pageRequest } from '../lists/paging.js';
import { loadAnyPatientRow } from '../patients/row.js';
import { serviceError } from '../errors.js';
import { parseInvoiceSearch } from './invoiceSearch.js';
import { InvoiceStore } from './store.js';

const invoices: QueryResolvers['invoices'] = (_, args, context) => {
  const { db } = context.services;
  const scope = context.caller().scope('VIEW_PATIENTS_INVOICE', 'VIEW_CREATED_PATIENTS_INVOICE');
  const page = pageRequest(args.page);
  const { rows, total } = new InvoiceStore(db).list(scope, parseInvoiceSearch(args.filter?.search), page);
  return { items: rows, total, page: page.page, pageSize: page.pageSize };
};

// Arguments, parents and answers are typed by the schema; an invoice's parent is the store's row.
export const invoiceResolvers: Pick<Resolvers, 'Query' | 'Invoice'> = {
  Query: { invoices },
  Invoice: {
    displayNumber: (invoice) => `INV-${invoice.number}`,
    branch: (invoice) => ({ id: invoice.branchId, name: invoice.branchName }),
    patient: (invoice, _, context) => {
      const row = loadAnyPatientRow(context.services.db, invoice.patientId);
      if (!row) throw serviceError('INTERNAL');
      return row;
    },
  },
};
