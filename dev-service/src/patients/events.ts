import type { RequestContext, Services } from '../context.js';
import { requireSubscribablePatient } from './access.js';

export type PatientEventKind = 'CREATED' | 'UPDATED' | 'DELETED';

const topic = (patientId: string) => `patientEvents:${patientId}`;

/**
 * Tells open records that the patient changed. Every writer of patient data calls it after its transaction has
 * committed; the event carries only the id, and screens read the patient again.
 */
export function publishPatientChanged(services: Pick<Services, 'live'>, patientId: string, kind: PatientEventKind = 'UPDATED'): void {
  services.live.publish(topic(patientId), { kind, patientId });
}

export const patientEventsSubscription = {
  subscribe: (_: unknown, args: { patientId: string }, context: RequestContext) => {
    requireSubscribablePatient(context, args.patientId);
    return context.services.live.subscribe(topic(args.patientId));
  },
  resolve: (payload: unknown) => payload,
};
