import type { RequestContext } from '../context.js';
import { notificationTopic } from '../notifications/notifier.js';
import { requireSubscribablePatient } from '../patients/access.js';

/**
 * The branch-scoped subscriptions and the permissions of which each needs one (null: any branch of the caller's will
 * do). Users who see only the records they created get the events too: an event carries ids and states only, and
 * what they then fetch is scoped by the queries.
 */
export const BRANCH_SUBSCRIPTIONS: Record<string, readonly string[] | null> = {
  invoiceEvents: ['VIEW_PATIENTS_INVOICE', 'VIEW_CREATED_PATIENTS_INVOICE'],
  paymentEvents: ['VIEW_PATIENTS_PAYMENTS', 'VIEW_CREATED_PATIENTS_PAYMENTS'],
  onlinePaymentEvents: ['VIEW_PATIENTS_PAYMENTS', 'VIEW_CREATED_PATIENTS_PAYMENTS'],
  taskEvents: null,
  appointmentEvents: ['VIEW_APPOINTMENTS', 'VIEW_CREATED_APPOINTMENTS'],
};

export const PATIENT_SUBSCRIPTIONS = ['patientChartEvents', 'patientBalanceEvents'] as const;

const asIs = (payload: unknown) => payload;

function branchSubscription(name: string, anyOf: readonly string[] | null) {
  return {
    subscribe: (_: unknown, args: { branchId: string }, context: RequestContext) => {
      const caller = context.caller();
      caller.requireBranch(args.branchId);
      if (anyOf) caller.require(anyOf);
      return context.services.live.subscribe(`${name}:${args.branchId}`);
    },
    resolve: asIs,
  };
}

function patientSubscription(name: string) {
  return {
    subscribe: (_: unknown, args: { patientId: string }, context: RequestContext) => {
      requireSubscribablePatient(context, args.patientId);
      return context.services.live.subscribe(`${name}:${args.patientId}`);
    },
    resolve: asIs,
  };
}

export const liveResolvers = {
  Subscription: {
    ...Object.fromEntries(Object.entries(BRANCH_SUBSCRIPTIONS).map(([name, anyOf]) => [name, branchSubscription(name, anyOf)])),
    ...Object.fromEntries(PATIENT_SUBSCRIPTIONS.map((name) => [name, patientSubscription(name)])),
    notificationEvents: {
      subscribe: (_: unknown, __: unknown, context: RequestContext) =>
        context.services.live.subscribe(notificationTopic(context.caller().userId)),
      resolve: asIs,
    },
  },
};
