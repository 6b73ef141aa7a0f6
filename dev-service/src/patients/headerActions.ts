import type { RequestContext } from '../context.js';
import { clinicSettings } from '../clinic/settings.js';
import { serviceError } from '../errors.js';
import type { ChangeAction, FieldChange } from '../changeLog/changeLog.js';
import { loadPatientRow, type PatientRecordRow } from './row.js';
import { EDIT_PATIENT, openPatient } from './access.js';
import { PatientWriter } from './writer.js';
import { prepared } from '../db/statements.js';

/** Runs one write of a patient's own columns with its log entry, then tells open records. */
function writePatient(
  context: RequestContext,
  patient: PatientRecordRow,
  action: ChangeAction,
  changes: Record<string, FieldChange>,
  write: (at: string, writer: PatientWriter) => void,
): void {
  const writer = new PatientWriter(context.services, context.caller());
  writer.record(patient, action, changes, (at) => write(at, writer));
}

export function setPatientDisabled(_: unknown, args: { id: string; value: boolean }, context: RequestContext): PatientRecordRow {
  const patient = openPatient(context, args.id, EDIT_PATIENT);
  if ((patient.is_disabled === 1) === args.value) return patient;
  const { db } = context.services;
  writePatient(context, patient, 'STATUS_CHANGE', { isDisabled: { from: !args.value, to: args.value } }, (at) => {
    prepared(db, 'UPDATE patients SET is_disabled = ?, disabled_at = ?, updated_at = ? WHERE id = ?').run(
      args.value ? 1 : 0, args.value ? at : null, at, patient.id,
    );
  });
  return loadPatientRow(db, patient.id)!;
}

export function assignPatientFileNumber(_: unknown, args: { id: string }, context: RequestContext): PatientRecordRow {
  const patient = openPatient(context, args.id, 'EDIT_PATIENT_ID');
  if (patient.is_pending === 1) throw serviceError('VALIDATION', { field: 'id', fields: ['id'] });
  const { db } = context.services;
  const next = () =>
    (prepared(db, 'SELECT COALESCE(MAX(file_number), 0) + 1 AS n FROM patients WHERE company_id = ?').get(patient.company_id) as { n: number }).n;
  writePatient(context, patient, 'UPDATE', { fileNumber: { from: patient.file_number, to: next() } }, (at, writer) => {
    // Read again inside the transaction so that two desks never get the same number.
    prepared(db, 'UPDATE patients SET file_number = ?, updated_at = ? WHERE id = ?').run(next(), at, patient.id);
    // The number is part of what the directory's search finds the patient by.
    writer.refreshSearchText(patient.id);
  });
  return loadPatientRow(db, patient.id)!;
}

export function deletePatient(_: unknown, args: { id: string }, context: RequestContext): boolean {
  const patient = openPatient(context, args.id, 'DELETE_PATIENTS_DETAILS');
  const { db } = context.services;
  if (!clinicSettings(db, patient.company_id).allowDelete) throw serviceError('FORBIDDEN');
  // Unfinished appointments (CONFLICT) are checked here once appointments exist in this service.
  writePatient(context, patient, 'DELETE', { deletedAt: { from: null, to: context.services.clock.nowIso() } }, (at) => {
    prepared(db, 'UPDATE patients SET deleted_at = ?, updated_at = ? WHERE id = ? AND deleted_at IS NULL').run(at, at, patient.id);
  });
  return true;
}

/** Photos come from finished uploads; this service has no upload store yet, so only removing can succeed. */
export function setPatientPhoto(_: unknown, args: { patientId: string; uploadId?: string | null }, context: RequestContext): PatientRecordRow {
  const patient = openPatient(context, args.patientId, EDIT_PATIENT);
  if (args.uploadId) throw serviceError('NOT_FOUND', { field: 'uploadId' });
  return patient;
}
