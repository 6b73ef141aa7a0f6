import type { RequestContext } from '../context.js';
import { serviceError } from '../errors.js';
import type { MutationResolvers } from '../generated/graphql.js';
import type { PatientRecordRow } from './row.js';
import type { Requirement } from '../access/caller.js';
import { requireDeleteAllowed } from '../clinic/settings.js';
import { EDIT_PATIENT } from './access.js';
import { parseDay } from '../clinic/calendar.js';
import { cancelMergesOf } from './merges.js';
import { PatientWriter } from './writer.js';
import { prepared } from '../db/statements.js';

// The directory's writes on one patient or a selection. Each runs in one transaction and answers how many patients
// it changed; patients the caller cannot see are left out of a selection.

export const MAX_DUE_NOTE_LENGTH = 500;

const invalid = (field: string) => serviceError('VALIDATION', { field, fields: [field] });

function writerFor(context: RequestContext, ...requirements: Requirement[]): PatientWriter {
  const caller = context.caller();
  const writer = new PatientWriter(context.services, caller);
  // The directory's writes are for callers who see patients: one who sees none is refused even for an empty selection.
  void writer.scope;
  caller.require(...requirements);
  return writer;
}

/** Runs the writes in one transaction, then tells open records what changed. */
function inTransaction<T>(context: RequestContext, patients: PatientWriter, write: () => T): T {
  const result = context.services.db.transaction(write)();
  patients.publishChanges();
  return result;
}

const count = (rows: PatientRecordRow[], change: (row: PatientRecordRow) => boolean) =>
  rows.reduce((changed, row) => changed + (change(row) ? 1 : 0), 0);

/** A recall date and note as stored: a null date clears both; a blank note is none. */
export function dueValues(dueDate: string | null | undefined, dueNote: string | null | undefined): { due_date: string | null; due_note: string | null } {
  if (dueDate === null || dueDate === undefined) return { due_date: null, due_note: null };
  const day = parseDay(dueDate);
  if (!day) throw invalid('dueDate');
  const note = dueNote?.trim() ? dueNote.trim() : null;
  if (note !== null && [...note].length > MAX_DUE_NOTE_LENGTH) throw invalid('dueNote');
  return { due_date: day.toString(), due_note: note };
}

export const bulkUpdatePatientTags: MutationResolvers['bulkUpdatePatientTags'] = (_, args, context) => {
  const patients = writerFor(context, EDIT_PATIENT);
  return inTransaction(context, patients, () => {
    const add = patients.checkTags(args.add, 'add');
    const remove = new Set(patients.checkTags(args.remove, 'remove'));
    return count(patients.visible(args.patientIds), (row) => {
      const current = patients.tagIds(row.id);
      const next = [...new Set([...current, ...add])].filter((id) => !remove.has(id));
      return patients.setTags(row, next);
    });
  });
};

export const bulkSetPatientPractitioner: MutationResolvers['bulkSetPatientPractitioner'] = (_, args, context) => {
  const patients = writerFor(context, EDIT_PATIENT);
  const practitionerId = args.practitionerId ?? null;
  if (practitionerId !== null) {
    const doctor = prepared(context.services.db, 'SELECT 1 FROM users WHERE id = ? AND company_id = ? AND is_doctor = 1')
      .get(practitionerId, patients.companyId);
    if (!doctor) throw invalid('practitionerId');
  }
  return inTransaction(context, patients, () => count(patients.visible(args.patientIds), (row) => patients.change(row, { practitioner_id: practitionerId })));
};

export const bulkSetPatientDisabled: MutationResolvers['bulkSetPatientDisabled'] = (_, args, context) => {
  const patients = writerFor(context, EDIT_PATIENT);
  const now = context.services.clock.nowIso();
  return inTransaction(context, patients, () =>
    count(patients.visible(args.patientIds), (row) =>
      row.is_disabled === (args.value ? 1 : 0)
        ? false
        : patients.change(row, { is_disabled: args.value ? 1 : 0, disabled_at: args.value ? now : null }, 'STATUS_CHANGE'),
    ),
  );
};

/** Moves patients to the recycle bin; all or none: CONFLICT when one still has an appointment to come. */
export const bulkDeletePatients: MutationResolvers['bulkDeletePatients'] = (_, args, context) => {
  const patients = writerFor(context, 'DELETE_PATIENTS_DETAILS');
  requireDeleteAllowed(context.services.db, patients.companyId);
  const now = context.services.clock.nowIso();
  return inTransaction(context, patients, () => {
    const rows = patients.visible(args.patientIds);
    if (rows.some((row) => patients.hasUnfinishedAppointment(row))) throw serviceError('CONFLICT', { reason: 'UNFINISHED_APPOINTMENTS' });
    return count(rows, (row) => {
      cancelMergesOf(context.services.db, patients, row.id, now);
      return patients.change(row, { deleted_at: now }, 'DELETE');
    });
  });
};

function confirm(patients: PatientWriter, row: PatientRecordRow): number {
  const fileNumber = patients.nextFileNumber();
  patients.change(row, { is_pending: 0, file_number: fileNumber }, 'STATUS_CHANGE');
  return fileNumber;
}

export const bulkConfirmPatients: MutationResolvers['bulkConfirmPatients'] = (_, args, context) => {
  const patients = writerFor(context, 'CONFIRM_PATIENT_DETAILS');
  return inTransaction(context, patients, () =>
    count(patients.visible(args.patientIds), (row) => {
      if (row.is_pending !== 1) return false;
      confirm(patients, row);
      return true;
    }),
  );
};

export const bulkSetPatientDueDate: MutationResolvers['bulkSetPatientDueDate'] = (_, args, context) => {
  const patients = writerFor(context, EDIT_PATIENT);
  const values = dueValues(args.dueDate, args.dueNote);
  return inTransaction(context, patients, () => count(patients.visible(args.patientIds), (row) => patients.change(row, values)));
};

/** Approves a pending registration with the clinic's next file number; VALIDATION when it is not pending. */
export const confirmPatient: MutationResolvers['confirmPatient'] = (_, args, context) => {
  const patients = writerFor(context, 'CONFIRM_PATIENT_DETAILS');
  return inTransaction(context, patients, () => {
    const row = patients.one(args.id);
    if (row.is_pending !== 1) throw invalid('id');
    return { id: row.id, fileNumber: confirm(patients, row), isPending: false };
  });
};

/** Moves a pending registration to the recycle bin. */
export const rejectPatient: MutationResolvers['rejectPatient'] = (_, args, context) => {
  const patients = writerFor(context, 'CONFIRM_PATIENT_DETAILS');
  requireDeleteAllowed(context.services.db, patients.companyId);
  return inTransaction(context, patients, () => {
    const row = patients.one(args.id);
    if (row.is_pending !== 1) throw invalid('id');
    if (patients.hasUnfinishedAppointment(row)) throw serviceError('CONFLICT', { reason: 'UNFINISHED_APPOINTMENTS' });
    patients.change(row, { deleted_at: context.services.clock.nowIso() }, 'DELETE');
    return true;
  });
};

export const setPatientTags: MutationResolvers['setPatientTags'] = (_, args, context) => {
  const patients = writerFor(context, EDIT_PATIENT);
  return inTransaction(context, patients, () => {
    const row = patients.one(args.patientId);
    patients.setTags(row, patients.checkTags(args.tagIds, 'tagIds'));
    return patients.one(row.id);
  });
};

export const setPatientDueDate: MutationResolvers['setPatientDueDate'] = (_, args, context) => {
  const patients = writerFor(context, EDIT_PATIENT);
  const values = dueValues(args.dueDate, args.dueNote);
  return inTransaction(context, patients, () => {
    const row = patients.one(args.patientId);
    patients.change(row, values);
    return patients.one(row.id);
  });
};
