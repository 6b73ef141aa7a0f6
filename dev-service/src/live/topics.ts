import type { ResolversParentTypes } from '../generated/graphql.js';

/**
 * What each live topic carries: the event of its subscription as the service holds it (an appointment event carries
 * the appointment's record, which the Appointment fields turn into the contract's shape). The subscriptions are
 * checked against the schema with these payloads, so a publisher that builds an event the schema does not describe
 * fails to compile.
 */
export interface LiveTopics {
  invoiceEvents: ResolversParentTypes['InvoiceEvent'];
  paymentEvents: ResolversParentTypes['PaymentEvent'];
  onlinePaymentEvents: ResolversParentTypes['OnlinePaymentEvent'];
  taskEvents: ResolversParentTypes['TaskEvent'];
  appointmentEvents: ResolversParentTypes['AppointmentEvent'];
  notificationEvents: ResolversParentTypes['NotificationEvent'];
  patientChartEvents: ResolversParentTypes['PatientChartEvent'];
  patientBalanceEvents: ResolversParentTypes['PatientBalanceEvent'];
  patientEvents: ResolversParentTypes['PatientEvent'];
}

export type LiveTopicName = keyof LiveTopics;

/** A topic is a subscription's name with its scope (a branch, a patient or a user id), e.g. `invoiceEvents:branch-karrada`. */
export type LiveTopic<N extends LiveTopicName = LiveTopicName> = `${N}:${string}`;

/** The payload of a topic, read from the subscription name it starts with. */
export type LivePayload<T extends LiveTopic> = T extends `${infer N extends LiveTopicName}:${string}` ? LiveTopics[N] : never;

export function liveTopic<N extends LiveTopicName>(name: N, scope: string): LiveTopic<N> {
  return `${name}:${scope}`;
}
