import { lazy } from 'react';
import { at, byId } from '../foundation/notifications/targetRules';
import { hasAnyOf } from '../foundation/shell/access/accessLevel';
import type { WorkspaceContribution } from '../foundation/shell/modules/contribution';
import { paletteSearch } from '../foundation/workspace/palette/paletteContribution';
import { financeEvents } from './live/financeEvents';
import { canViewInvoices } from './palette/invoiceAccess';
import { InvoiceResult } from './palette/InvoiceResult';
import { usePaletteInvoices } from './palette/useInvoiceSearch';

const CollectPaymentDialog = lazy(async () => ({ default: (await import('./palette/CollectPaymentDialog')).CollectPaymentDialog }));

/** What finance adds around every screen: invoice and payment actions and search, live events, its notifications and record tabs. */
const financeWorkspace: WorkspaceContribution = {
  paletteCommands: [
    {
      id: 'action:new-invoice',
      labelKey: 'search.newInvoice',
      order: 30,
      offered: ({ granted, branch }) => branch !== null && hasAnyOf(granted, ['CREATE_NEW_INVOICE', 'ADD_PATIENTS_INVOICE']),
      leadsTo: () => '/finance/invoices/new',
    },
    {
      id: 'action:collect-payment',
      labelKey: 'search.collectPayment',
      order: 40,
      offered: ({ granted, branch }) =>
        branch !== null && hasAnyOf(granted, ['ADD_NEW_PAYMENT', 'ADD_PATIENTS_PAYMENTS']) && canViewInvoices(granted),
      opens: CollectPaymentDialog,
    },
  ],
  paletteSearches: [
    paletteSearch({
      id: 'invoices',
      order: 20,
      headingKey: 'search.invoices',
      searchingKey: 'search.searchingInvoices',
      nothingKey: 'search.noInvoices',
      useResults: usePaletteInvoices,
      Result: InvoiceResult,
    }),
  ],
  liveHandlers: financeEvents,
  notificationTargets: {
    Invoice: {
      anyOf: 'VIEW_PATIENTS_INVOICE',
      resolve: byId((id) => `/finance/invoices/${encodeURIComponent(id)}`, 'invoiceId'),
    },
    TreasuryTransfer: {
      anyOf: ['VIEW_TREASURY', 'VIEW_ADMIN_CASH'],
      resolve: (_params, { titleKey }) =>
        titleKey.startsWith('notifications.scheduledTransferRequested')
          ? at('/finance', { tab: 'transfers', statuses: ['REQUESTED'] })
          : at('/finance', { tab: 'transfers' }),
    },
    Expense: { anyOf: 'VIEW_EXPENSES', resolve: byId((id) => `/finance/expenses/${encodeURIComponent(id)}`, 'expenseId') },
  },
  recordTabs: [
    { id: 'invoices', order: 130, anyOf: ['VIEW_PATIENTS_INVOICE'], pinned: true },
    { id: 'quotations', order: 140, anyOf: ['VIEW_PATIENTS_QUOTATION'] },
    { id: 'payments', order: 150, anyOf: ['VIEW_PATIENTS_PAYMENTS'], pinned: true },
  ],
  timelineKinds: [
    { kind: 'INVOICE', order: 70, anyOf: ['VIEW_TIMELINE_INVOICE'] },
    { kind: 'PAYMENT', order: 80, anyOf: ['VIEW_TIMELINE_PAYMENT'] },
    { kind: 'QUOTATION', order: 90, anyOf: ['VIEW_TIMELINE_QUOTATION'] },
  ],
};

export default financeWorkspace;
