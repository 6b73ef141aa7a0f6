import type { RequestContext } from '../context.js';
import { notificationTopic } from '../notifications/notifier.js';
import { callerAccess, requireBranch, requirePatient } from './access.js';

/** The branch-scoped subscriptions and the permission each needs (null: any branch of the caller's will do). */
export const BRANCH_SUBSCRIPTIONS: Record<string, string | null> = {
  invoiceEvents: 'VIEW_PATIENTS_INVOICE',
  paymentEvents: 'VIEW_PATIENTS_PAYMENTS',
  onlinePaymentEvents: 'VIEW_PATIENTS_PAYMENTS',
  taskEvents: null,
  appointmentEvents: 'VIEW_APPOINTMENTS',
};

export const PATIENT_SUBSCRIPTIONS = ['patientChartEvents', 'patientBalanceEvents'] as const;

const asIs = (payload: unknown) => payload;

function branchSubscription(name: string, permission: string | null) {
  return {
    subscribe: (_: unknown, args: { branchId: string }, context: RequestContext) => {
      const { db } = context.services;
      requireBranch(callerAccess(db, context.viewer().userId), args.branchId, permission);
      return context.services.live.subscribe(`${name}:${args.branchId}`);
    },
    resolve: asIs,
  };
}

function patientSubscription(name: string) {
  return {
    subscribe: (_: unknown, args: { patientId: string }, context: RequestContext) => {
      const { db } = context.services;
      requirePatient(db, callerAccess(db, context.viewer().userId), args.patientId);
      return context.services.live.subscribe(`${name}:${args.patientId}`);
    },
    resolve: asIs,
  };
}

export const liveResolvers = {
  Subscription: {
    ...Object.fromEntries(Object.entries(BRANCH_SUBSCRIPTIONS).map(([name, permission]) => [name, branchSubscription(name, permission)])),
    ...Object.fromEntries(PATIENT_SUBSCRIPTIONS.map((name) => [name, patientSubscription(name)])),
    notificationEvents: {
      subscribe: (_: unknown, __: unknown, context: RequestContext) =>
        context.services.live.subscribe(notificationTopic(context.viewer().userId)),
      resolve: asIs,
    },
  },
};
