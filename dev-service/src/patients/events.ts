import type { Services } from '../context.js';
import type { SubscriptionResolvers } from '../generated/graphql.js';
import { liveSubscription } from '../live/liveSubscription.js';
import { liveTopic } from '../live/topics.js';
import { requireSubscribablePatient } from './access.js';

export type PatientEventKind = 'CREATED' | 'UPDATED' | 'DELETED';

/**
 * Tells open records that the patient changed. Every writer of patient data calls it after its transaction has
 * committed; the event carries only the id, and screens read the patient again.
 */
export function publishPatientChanged(services: Pick<Services, 'live'>, patientId: string, kind: PatientEventKind = 'UPDATED'): void {
  services.live.publish(liveTopic('patientEvents', patientId), { kind, patientId });
}

export const patientEvents: SubscriptionResolvers['patientEvents'] = liveSubscription('patientEvents', (args, context) => {
  requireSubscribablePatient(context, args.patientId);
  return args.patientId;
});
