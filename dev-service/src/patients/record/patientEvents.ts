import type { RequestContext, Services } from '../../context.js';
import { serviceError } from '../../errors.js';
import { patientInScope, patientViewScope } from '../patientAccess.js';
import { loadPatientRow } from '../patientRow.js';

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
    const { db } = context.services;
    const userId = context.viewer().userId;
    let scope;
    try {
      scope = patientViewScope(db, userId);
    } catch {
      throw serviceError('FORBIDDEN', { field: 'patientId' });
    }
    const row = loadPatientRow(db, args.patientId);
    if (!row || !patientInScope(db, scope, row)) throw serviceError('FORBIDDEN', { field: 'patientId' });
    return context.services.live.subscribe(topic(args.patientId));
  },
  resolve: (payload: unknown) => payload,
};
