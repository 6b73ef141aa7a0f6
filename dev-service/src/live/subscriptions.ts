import type { RequestContext } from '../context.js';
import type { Resolvers } from '../generated/graphql.js';
import { requireSubscribablePatient } from '../patients/access.js';
import { liveSubscription } from './liveSubscription.js';
import type { LiveTopicName } from './topics.js';

/**
 * The branch-scoped subscriptions and the permissions of which each needs one (null: any branch of the caller's will
 * do). Users who see only the records they created get the events too: an event carries ids and states only, and
 * what they then fetch is scoped by the queries.
 */
export const BRANCH_SUBSCRIPTIONS = {
  invoiceEvents: ['VIEW_PATIENTS_INVOICE', 'VIEW_CREATED_PATIENTS_INVOICE'],
  paymentEvents: ['VIEW_PATIENTS_PAYMENTS', 'VIEW_CREATED_PATIENTS_PAYMENTS'],
  onlinePaymentEvents: ['VIEW_PATIENTS_PAYMENTS', 'VIEW_CREATED_PATIENTS_PAYMENTS'],
  taskEvents: null,
  appointmentEvents: ['VIEW_APPOINTMENTS', 'VIEW_CREATED_APPOINTMENTS'],
} as const satisfies Partial<Record<LiveTopicName, readonly string[] | null>>;

export const PATIENT_SUBSCRIPTIONS = ['patientChartEvents', 'patientBalanceEvents'] as const satisfies readonly LiveTopicName[];

type BranchSubscription = keyof typeof BRANCH_SUBSCRIPTIONS;

/** The branch's events, for a caller who works in that branch and holds one of the subscription's permissions. */
function inBranch(context: RequestContext, name: BranchSubscription, branchId: string): string {
  const caller = context.caller();
  caller.requireBranch(branchId);
  const anyOf = BRANCH_SUBSCRIPTIONS[name];
  if (anyOf) caller.require(anyOf);
  return branchId;
}

/** The patient's events, for a caller who may open the patient's record. */
function ofPatient(context: RequestContext, patientId: string): string {
  requireSubscribablePatient(context, patientId);
  return patientId;
}

export const liveResolvers: Pick<Resolvers, 'Subscription'> = {
  Subscription: {
    invoiceEvents: liveSubscription('invoiceEvents', (args, context) => inBranch(context, 'invoiceEvents', args.branchId)),
    paymentEvents: liveSubscription('paymentEvents', (args, context) => inBranch(context, 'paymentEvents', args.branchId)),
    onlinePaymentEvents: liveSubscription('onlinePaymentEvents', (args, context) => inBranch(context, 'onlinePaymentEvents', args.branchId)),
    taskEvents: liveSubscription('taskEvents', (args, context) => inBranch(context, 'taskEvents', args.branchId)),
    appointmentEvents: liveSubscription('appointmentEvents', (args, context) => inBranch(context, 'appointmentEvents', args.branchId)),
    patientChartEvents: liveSubscription('patientChartEvents', (args, context) => ofPatient(context, args.patientId)),
    patientBalanceEvents: liveSubscription('patientBalanceEvents', (args, context) => ofPatient(context, args.patientId)),
    // The caller's own notifications: the topic is theirs, so there is nothing further to check.
    notificationEvents: liveSubscription('notificationEvents', (_, context) => context.caller().userId),
  },
};
