/** The branch-wide event handlers the shell runs; later modules add theirs here (see `branchEvents.ts`). */
import type { InvoiceEventsSubscription, PaymentEventsSubscription, TaskEventsSubscription } from '../../src/gql/graphql';
import { InvoiceEventsDocument, OnlinePaymentEventsDocument, PaymentEventsDocument, TaskEventsDocument } from '../../src/gql/graphql';
import { invalidate } from '../cache/invalidate';
import { queryKey } from '../cache/queryKey';
import { hasAnyOf } from '../shell/access/accessLevel';
import type { BranchEventHandler } from './branchEvents';
import { taskKeys } from './taskKeys';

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

const tasks: BranchEventHandler<TaskEventsSubscription> = {
  name: 'task',
  document: TaskEventsDocument,
  enabled: () => true,
  onEvent: (_, { invalidateSoon }) => invalidateSoon(taskKeys.all),
  onReconnected: ({ invalidateSoon }) => invalidateSoon(taskKeys.all),
};

export const branchEventHandlers: readonly BranchEventHandler<never>[] = [invoices, payments, onlinePayments, tasks];
