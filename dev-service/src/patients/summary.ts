import type { RequestContext } from '../context.js';
import { openPatient } from './access.js';

interface AlertAnswer {
  kind: 'MEDICAL' | 'PENDING_MEDICAL' | 'UNSIGNED_FORMS' | 'LAST_ENCOUNTER' | 'DUE_DATE';
  count: number;
  at: string | null;
  labels: string[];
}

/**
 * The alerts of the record's header. Only the recall date exists in this service so far; medical answers, forms and
 * encounters add their alerts here when they arrive.
 */
export function patientSummary(_: unknown, args: { patientId: string }, context: RequestContext) {
  const patient = openPatient(context, args.patientId);
  const alerts: AlertAnswer[] = [];
  if (patient.due_date) {
    alerts.push({ kind: 'DUE_DATE', count: 1, at: patient.due_date, labels: patient.due_note ? [patient.due_note] : [] });
  }
  return { patientId: patient.id, alerts, lastEncounter: null };
}
