import crypto from 'node:crypto';
import type { RequestContext } from '../context.js';
import { serviceError } from '../errors.js';
import type { FamilyRelation, MutationResolvers, QueryResolvers } from '../generated/graphql.js';
import { EDIT_PATIENT, openPatient, patientInScope, patientScope } from './access.js';
import { loadPatientRow, type PatientRecordRow } from './row.js';
import { publishPatientChanged } from './events.js';
import { PatientWriter } from './writer.js';
import { patientStore } from './store.js';

export interface FamilyLinkAnswer {
  id: string;
  relation: FamilyRelation;
  inverse: boolean;
  isPrimary: boolean;
  relativeFileNumber: number;
  relativeBranchName: string;
  relative: PatientRecordRow | null;
}

/** The patient's family links from both sides; links to a patient in the recycle bin are left out. */
export const patientFamily: QueryResolvers['patientFamily'] = (_, args, context) => {
  const patient = openPatient(context, args.patientId);
  const { db } = context.services;
  const scope = patientScope(context.caller());
  const rows = patientStore(db).familyOf(patient.id);
  const answers: FamilyLinkAnswer[] = [];
  for (const row of rows) {
    const inverse = row.relative_id === patient.id;
    const other = loadPatientRow(db, inverse ? row.patient_id : row.relative_id);
    if (!other) continue;
    answers.push({
      id: row.id,
      relation: row.relation,
      inverse,
      isPrimary: row.is_primary === 1,
      relativeFileNumber: other.file_number,
      relativeBranchName: other.branch_name,
      relative: patientInScope(scope, other) ? other : null,
    });
  }
  return answers;
};

function logFamilyChange(context: RequestContext, patient: PatientRecordRow, from: unknown, to: unknown, at: string) {
  new PatientWriter(context.services, context.caller()).log(patient.id, 'UPDATE', { familyLink: { from, to } }, at);
}

const linkSummary = (relative: PatientRecordRow, relation: FamilyRelation, inverse: boolean) => ({
  patientId: relative.id,
  fileNumber: relative.file_number,
  relation,
  inverse,
});

export const addPatientFamily: MutationResolvers['addPatientFamily'] = (_, { input }, context) => {
  // The schema defaults isPrimary to false, so GraphQL always hands it over.
  const isPrimary = input.isPrimary ?? false;
  const patient = openPatient(context, input.patientId, EDIT_PATIENT);
  const { db, clock } = context.services;
  if (input.relativeId === input.patientId) throw serviceError('VALIDATION', { field: 'relativeId', fields: ['relativeId'] });
  const relative = loadPatientRow(db, input.relativeId);
  if (!relative || !patientInScope(patientScope(context.caller()), relative)) {
    throw serviceError('NOT_FOUND', { field: 'relativeId' });
  }
  const id = `family-${crypto.randomUUID()}`;
  const at = clock.nowIso();
  db.transaction(() => {
    const store = patientStore(db);
    if (store.linked(patient.id, relative.id)) throw serviceError('CONFLICT');
    store.addFamilyLink({
      id, companyId: patient.company_id, patientId: patient.id, relativeId: relative.id, relation: input.relation,
      isPrimary, createdBy: context.caller().userId, at,
    });
    logFamilyChange(context, patient, null, linkSummary(relative, input.relation, false), at);
    logFamilyChange(context, relative, null, linkSummary(patient, input.relation, true), at);
  })();
  publishPatientChanged(context.services, patient.id);
  publishPatientChanged(context.services, relative.id);
  return {
    id,
    relation: input.relation,
    inverse: false,
    isPrimary,
    relativeFileNumber: relative.file_number,
    relativeBranchName: relative.branch_name,
    relative,
  };
};

/** Removes a link from either side; the caller must see at least one of the two patients. */
export const removePatientFamily: MutationResolvers['removePatientFamily'] = (_, args, context) => {
  const caller = context.caller();
  caller.require(EDIT_PATIENT);
  const { db, clock } = context.services;
  const row = patientStore(db).familyLink(args.id, caller.companyId);
  if (!row) throw serviceError('NOT_FOUND');
  const scope = patientScope(caller);
  const maker = loadPatientRow(db, row.patient_id);
  const relative = loadPatientRow(db, row.relative_id);
  const visible = [maker, relative].filter((p): p is PatientRecordRow => p !== null && patientInScope(scope, p));
  if (visible.length === 0) throw serviceError('NOT_FOUND');
  const at = clock.nowIso();
  db.transaction(() => {
    patientStore(db).removeFamilyLink(row.id);
    if (maker && relative) {
      logFamilyChange(context, maker, linkSummary(relative, row.relation, false), null, at);
      logFamilyChange(context, relative, linkSummary(maker, row.relation, true), null, at);
    }
  })();
  for (const patient of [maker, relative]) if (patient) publishPatientChanged(context.services, patient.id);
  return true;
};
