import crypto from 'node:crypto';
import type { Caller } from '../access/caller.js';
import { visiblePatient } from '../patients/access.js';
import type { Db } from '../db/database.js';
import type { RequestContext } from '../context.js';
import { serviceError } from '../errors.js';
import type { CanalRecordUpdateInput, MutationResolvers, QueryResolvers, Resolvers } from '../generated/graphql.js';
import { changedFields, logChange } from '../changeLog/changeLog.js';
import {
  canalRecordFields, canalRecordView, deleteCanalRecordRow, insertCanalRecord, loadCanalRecord, patientCanalRecords,
  writeCanalRecordFields, type CanalRecordFields, type CanalRecordRow,
} from './canals.js';
import { recordDoctor, requireDelete, staffLookup } from './chartAccess.js';
import { publishChartEvent } from './chartEvents.js';
import { checkCanals, checkTooth, invalid, LIMITS, optionalRef, optionalText } from './chartInput.js';

function visibleCanalRecord(db: Db, caller: Caller, id: string): CanalRecordRow {
  const row = loadCanalRecord(db, caller.companyId, id);
  if (!row) throw serviceError('NOT_FOUND');
  visiblePatient(db, caller, row.patient_id);
  return row;
}

const canalRecords: QueryResolvers['canalRecords'] = (_, args, context) => {
  const caller = context.caller();
  const { db } = context.services;
  caller.require('VIEW_CONDITIONS');
  const patient = visiblePatient(db, caller, args.patientId);
  const tooth = args.tooth == null ? null : checkTooth(args.tooth);
  const staff = staffLookup(db);
  return patientCanalRecords(db, patient.id, tooth).map((row) => canalRecordView(row, staff));
};

const createCanalRecord: MutationResolvers['createCanalRecord'] = (_, { input }, context) => {
  const caller = context.caller();
  const { db } = context.services;
  caller.require('CREATE_NEW_CANAL');
  const patient = visiblePatient(db, caller, input.patientId);
  const tooth = checkTooth(input.tooth);
  const row: CanalRecordRow = {
    id: `canal-${crypto.randomUUID()}`,
    company_id: caller.companyId,
    patient_id: patient.id,
    tooth,
    canals: JSON.stringify(checkCanals(tooth, input.canals)),
    reference_points: optionalText(input.referencePoints, 'referencePoints', LIMITS.referencePoints),
    doctor_id: recordDoctor(db, caller, input.doctorId),
    appointment_id: optionalRef(input.appointmentId, 'appointmentId'),
    recorded_at: context.services.clock.nowIso(),
    created_by: caller.userId,
  };
  db.transaction(() => {
    insertCanalRecord(db, row);
    logChange(db, {
      companyId: caller.companyId, entityType: 'CanalRecord', entityId: row.id, action: 'CREATE', userId: caller.userId,
      at: row.recorded_at, changes: changedFields({}, { patientId: patient.id, tooth, ...canalRecordFields(row) }),
    });
  })();
  publishChartEvent(context.services.live, patient.id, 'CREATED', 'CANAL', row.id);
  return canalRecordView(row, staffLookup(db));
};

function nextFields(db: Db, caller: Caller, row: CanalRecordRow, input: CanalRecordUpdateInput): CanalRecordFields {
  const next = canalRecordFields(row);
  if ('canals' in input) {
    if (input.canals == null) throw invalid('canals');
    next.canals = checkCanals(row.tooth, input.canals);
  }
  if ('referencePoints' in input) next.referencePoints = optionalText(input.referencePoints, 'referencePoints', LIMITS.referencePoints);
  if ('doctorId' in input) next.doctorId = recordDoctor(db, caller, input.doctorId);
  if ('appointmentId' in input) next.appointmentId = optionalRef(input.appointmentId, 'appointmentId');
  return next;
}

/** Writes the changed fields with their log entry and event; answers whether anything changed. */
function writeChanges(db: Db, caller: Caller, context: RequestContext, row: CanalRecordRow, next: CanalRecordFields): boolean {
  const changes = changedFields({ ...canalRecordFields(row) }, { ...next });
  if (Object.keys(changes).length === 0) return false;
  const at = context.services.clock.nowIso();
  db.transaction(() => {
    writeCanalRecordFields(db, row.id, next);
    logChange(db, {
      companyId: caller.companyId, entityType: 'CanalRecord', entityId: row.id, action: 'UPDATE', changes, userId: caller.userId, at,
    });
  })();
  return true;
}

const updateCanalRecord: MutationResolvers['updateCanalRecord'] = (_, { id, input }, context) => {
  const caller = context.caller();
  const { db } = context.services;
  caller.require('EDIT_CANAL');
  const row = visibleCanalRecord(db, caller, id);
  if (writeChanges(db, caller, context, row, nextFields(db, caller, row, input))) {
    publishChartEvent(context.services.live, row.patient_id, 'UPDATED', 'CANAL', id);
  }
  return canalRecordView(loadCanalRecord(db, caller.companyId, id)!, staffLookup(db));
};

const updateCanalsAppointment: MutationResolvers['updateCanalsAppointment'] = (_, args, context) => {
  const caller = context.caller();
  const { db } = context.services;
  caller.require('EDIT_CANAL');
  const appointmentId = optionalRef(args.appointmentId, 'appointmentId');
  const rows = [...new Set(args.ids)].map((id) => visibleCanalRecord(db, caller, id));
  const changed = db.transaction(() =>
    rows.filter((row) => writeChanges(db, caller, context, row, { ...canalRecordFields(row), appointmentId })),
  )();
  for (const row of changed) publishChartEvent(context.services.live, row.patient_id, 'UPDATED', 'CANAL', row.id);
  const staff = staffLookup(db);
  return rows.map((row) => canalRecordView(loadCanalRecord(db, caller.companyId, row.id)!, staff));
};

const deleteCanalRecord: MutationResolvers['deleteCanalRecord'] = (_, { id }, context) => {
  const caller = context.caller();
  const { db } = context.services;
  requireDelete(db, caller, 'DELETE_CANALS');
  const row = visibleCanalRecord(db, caller, id);
  const at = context.services.clock.nowIso();
  db.transaction(() => {
    deleteCanalRecordRow(db, id);
    logChange(db, {
      companyId: caller.companyId, entityType: 'CanalRecord', entityId: id, action: 'DELETE', userId: caller.userId, at,
      changes: changedFields({ tooth: row.tooth, ...canalRecordFields(row) }, {}),
    });
  })();
  publishChartEvent(context.services.live, row.patient_id, 'DELETED', 'CANAL', id);
  return id;
};

export const canalResolvers: Pick<Resolvers, 'Query' | 'Mutation'> = {
  Query: { canalRecords },
  Mutation: { createCanalRecord, updateCanalRecord, updateCanalsAppointment, deleteCanalRecord },
};
