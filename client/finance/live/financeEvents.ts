import { invalidate } from '../../foundation/cache/invalidate';
import { queryKey } from '../../foundation/cache/queryKey';
import type { BranchEventHandler } from '../../foundation/live/branchEvents';
import { hasAnyOf } from '../../foundation/shell/access/accessLevel';
import type { InvoiceEventsSubscription, PaymentEventsSubscription } from '../../src/gql/graphql';
import { InvoiceEventsDocument, OnlinePaymentEventsDocument, PaymentEventsDocument } from '../../src/gql/graphql';

// The branch's invoice and payment events: a changed invoice or payment refreshes the screens showing it, a deleted
// one leaves the cache.

const invoiceKey = (id: string) => queryKey(['invoices', id], [{ __typename: 'Invoice', id }]);
const paymentKey = (id: string) => queryKey(['payments', id], [{ __typename: 'Payment', id }]);

const invoices: BranchEventHandler<InvoiceEventsSubscription> = {
  name: 'invoice',
  document: InvoiceEventsDocument,
  enabled: (granted) => hasAnyOf(granted, 'VIEW_PATIENTS_INVOICE'),
  onEvent({ invoiceEvents }, { client, refreshSoon }) {
    if (invoiceEvents.invoice === null || invoiceEvents.invoice === undefined) {
      void invalidate(client.cache, invoiceKey(invoiceEvents.invoiceId));
    }
    refreshSoon();
  },
  onReconnected: ({ refreshSoon }) => refreshSoon(),
};

const payments: BranchEventHandler<PaymentEventsSubscription> = {
  name: 'payment',
  document: PaymentEventsDocument,
  enabled: (granted) => hasAnyOf(granted, 'VIEW_PATIENTS_PAYMENTS'),
  onEvent({ paymentEvents }, { client, refreshSoon }) {
    if (paymentEvents.kind === 'DELETED') void invalidate(client.cache, paymentKey(paymentEvents.paymentId));
    refreshSoon();
  },
  onReconnected: ({ refreshSoon }) => refreshSoon(),
};

const onlinePayments: BranchEventHandler = {
  name: 'online payment',
  document: OnlinePaymentEventsDocument,
  enabled: (granted) => hasAnyOf(granted, 'VIEW_PATIENTS_PAYMENTS'),
  onEvent: (_, { refreshSoon }) => refreshSoon(),
};

export const financeEvents: readonly BranchEventHandler<never>[] = [invoices, payments, onlinePayments];
