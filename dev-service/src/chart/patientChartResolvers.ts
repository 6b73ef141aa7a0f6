import { visiblePatient } from '../patients/access.js';
import type { Db } from '../db/database.js';
import type { MutationResolvers, QueryResolvers, Resolvers } from '../generated/graphql.js';
import type { PatientRecordRow } from '../patients/row.js';
import { logChange } from '../changeLog/changeLog.js';
import { canalRecordView, patientCanalRecords } from './canals.js';
import { staffLookup } from './chartAccess.js';
import { publishChartEvent } from './chartEvents.js';
import { checkTooth, invalid } from './chartInput.js';
import { patientDentition, storeDentition, type Dentition } from './dentition.js';
import { findingMark, findingView, toothFindings, unresolvedFindings } from './findings.js';
import { noteView, toothNotes } from './notes.js';
import { isPrimaryTooth } from './toothRules.js';

/** The chart of a patient: dentition and unresolved findings (treatment is not kept by this service yet). */
function chartOf(db: Db, patient: PatientRecordRow, nowMs: number) {
  const staff = staffLookup(db);
  return {
    ...patientDentition(db, patient, nowMs),
    findings: unresolvedFindings(db, patient.id).map((row) => findingMark(row, staff)),
    operations: [],
  };
}

const patientChart: QueryResolvers['patientChart'] = (_, args, context) => {
  const caller = context.caller();
  const { db } = context.services;
  caller.require('VIEW_CONDITIONS');
  return chartOf(db, visiblePatient(db, caller, args.patientId), context.services.clock.now());
};

const toothHistory: QueryResolvers['toothHistory'] = (_, args, context) => {
  const caller = context.caller();
  const { db } = context.services;
  caller.require('VIEW_CONDITIONS');
  const patient = visiblePatient(db, caller, args.patientId);
  const tooth = checkTooth(args.tooth);
  const staff = staffLookup(db);
  return {
    patientId: patient.id,
    tooth,
    findings: toothFindings(db, patient.id, tooth).map((row) => findingView(row, staff)),
    operations: [],
    notes: toothNotes(db, patient.id, tooth).map((row) => noteView(row, staff)),
    canals: patientCanalRecords(db, patient.id, tooth).map((row) => canalRecordView(row, staff)),
    xrays: [],
  };
};

/** Primary codes, each once, ascending; kept only for a mixed dentition. */
function primaryTeethFor(dentition: Dentition | null, teeth: readonly number[]): number[] {
  teeth.forEach((tooth, index) => {
    if (!isPrimaryTooth(tooth)) throw invalid('primaryTeeth', { index, reason: 'INVALID_TOOTH' });
  });
  return dentition === 'MIXED' ? [...new Set(teeth)].sort((a, b) => a - b) : [];
}

const setPatientDentition: MutationResolvers['setPatientDentition'] = (_, args, context) => {
  const caller = context.caller();
  const { db } = context.services;
  caller.require(['EDIT_CONDITIONS', 'EDIT_PATIENTS_DETAILS', 'EDIT_PATIENT']);
  const patient = visiblePatient(db, caller, args.patientId);
  const dentition = args.dentition ?? null;
  const primaryTeeth = primaryTeethFor(dentition, args.primaryTeeth);
  const { clock } = context.services;
  const before = patientDentition(db, patient, clock.now());
  const changed = before.dentition !== dentition || JSON.stringify(before.primaryTeeth) !== JSON.stringify(primaryTeeth);
  if (changed) {
    db.transaction(() => {
      storeDentition(db, patient.id, dentition, primaryTeeth);
      logChange(db, {
        companyId: caller.companyId, entityType: 'Patient', entityId: patient.id, action: 'UPDATE', userId: caller.userId,
        at: clock.nowIso(),
        changes: {
          dentition: { from: before.dentition, to: dentition },
          primaryTeeth: { from: before.primaryTeeth, to: primaryTeeth },
        },
      });
    })();
    publishChartEvent(context.services.live, patient.id, 'UPDATED', 'DENTITION', patient.id);
  }
  return chartOf(db, patient, clock.now());
};

export const patientChartResolvers: Pick<Resolvers, 'Query' | 'Mutation'> = {
  Query: { patientChart, toothHistory },
  Mutation: { setPatientDentition },
};
