import type { RequestContext } from '../context.js';
import { clinicSettings } from '../clinic/settings.js';
import { serviceError } from '../errors.js';
import type { MutationResolvers } from '../generated/graphql.js';
import { loadPatientRow } from './row.js';
import { EDIT_PATIENT, openPatient } from './access.js';
import { PatientWriter } from './writer.js';

const writerFor = (context: RequestContext) => new PatientWriter(context.services, context.caller());

export const setPatientDisabled: MutationResolvers['setPatientDisabled'] = (_, args, context) => {
  const patient = openPatient(context, args.id, EDIT_PATIENT);
  if ((patient.is_disabled === 1) === args.value) return patient;
  writerFor(context).setDisabled(patient, args.value);
  return loadPatientRow(context.services.db, patient.id)!;
};

export const assignPatientFileNumber: MutationResolvers['assignPatientFileNumber'] = (_, args, context) => {
  const patient = openPatient(context, args.id, 'EDIT_PATIENT_ID');
  if (patient.is_pending === 1) throw serviceError('VALIDATION', { field: 'id', fields: ['id'] });
  writerFor(context).assignFileNumber(patient);
  return loadPatientRow(context.services.db, patient.id)!;
};

export const deletePatient: MutationResolvers['deletePatient'] = (_, args, context) => {
  const patient = openPatient(context, args.id, 'DELETE_PATIENTS_DETAILS');
  if (!clinicSettings(context.services.db, patient.company_id).allowDelete) throw serviceError('FORBIDDEN');
  const writer = writerFor(context);
  if (writer.hasUnfinishedAppointment(patient)) throw serviceError('CONFLICT', { reason: 'UNFINISHED_APPOINTMENTS' });
  writer.moveToRecycleBin(patient);
  return true;
};

/** Photos come from finished uploads; this service has no upload store yet, so only removing can succeed. */
export const setPatientPhoto: MutationResolvers['setPatientPhoto'] = (_, args, context) => {
  const patient = openPatient(context, args.patientId, EDIT_PATIENT);
  if (args.uploadId) throw serviceError('NOT_FOUND', { field: 'uploadId' });
  return patient;
};
