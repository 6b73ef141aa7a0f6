import type { PatientAlert, QueryResolvers } from '../generated/graphql.js';
import { openPatient } from './access.js';

/**
 * The alerts of the record's header. Only the recall date exists in this service so far; medical answers, forms and
 * encounters add their alerts here when they arrive.
 */
export const patientSummary: QueryResolvers['patientSummary'] = (_, args, context) => {
  const patient = openPatient(context, args.patientId);
  const alerts: PatientAlert[] = [];
  if (patient.due_date) {
    alerts.push({ kind: 'DUE_DATE', count: 1, at: patient.due_date, labels: patient.due_note ? [patient.due_note] : [] });
  }
  return { patientId: patient.id, alerts, lastEncounter: null };
};
