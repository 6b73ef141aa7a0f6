import crypto from 'node:crypto';
import type { Caller } from '../access/caller.js';
import { visiblePatient } from '../patients/access.js';
import type { Db } from '../db/database.js';
import { serviceError } from '../errors.js';
import type { FindingUpdateInput, MutationResolvers, Resolvers } from '../generated/graphql.js';
import { changedFields, logChange } from '../changeLog/changeLog.js';
import { catalogueCondition } from './catalogue.js';
import { recordDoctor, requireDelete, staffLookup } from './chartAccess.js';
import { publishChartEvent } from './chartEvents.js';
import { checkTeeth, checkToothParts, invalid, LIMITS, optionalRef, optionalText } from './chartInput.js';
import {
  deleteFindingRow, findingFields, findingView, insertFinding, loadFinding, setFindingResolved, writeFindingFields,
  type FindingFields, type FindingRow,
} from './findings.js';

function requireCondition(db: Db, caller: Caller, conditionId: string) {
  const condition = catalogueCondition(db, caller.companyId, conditionId);
  if (!condition) throw invalid('conditionId');
  return condition;
}

/** A finding of the caller's clinic on a patient the caller may see, else NOT_FOUND. */
function visibleFinding(db: Db, caller: Caller, id: string): FindingRow {
  const row = loadFinding(db, caller.companyId, id);
  if (!row) throw serviceError('NOT_FOUND');
  visiblePatient(db, caller, row.patient_id);
  return row;
}

const recordFindings: MutationResolvers['recordFindings'] = (_, { input }, context) => {
  const caller = context.caller();
  const { db } = context.services;
  caller.require('ADD_CONDITIONS');
  const patient = visiblePatient(db, caller, input.patientId);
  requireCondition(db, caller, input.conditionId);
  const teeth = checkTeeth(input.teeth);
  const notes = optionalText(input.notes, 'notes', LIMITS.findingNotes);
  const doctorId = recordDoctor(db, caller, input.doctorId);
  const appointmentId = optionalRef(input.appointmentId, 'appointmentId');
  const at = context.services.clock.nowIso();
  const batchId = `batch-${crypto.randomUUID()}`;
  const ids = teeth.map(() => `finding-${crypto.randomUUID()}`);
  db.transaction(() => {
    teeth.forEach(({ tooth, parts }, index) => {
      const id = ids[index];
      insertFinding(db, {
        id, companyId: caller.companyId, patientId: patient.id, tooth, parts, conditionId: input.conditionId, batchId, notes,
        doctorId, appointmentId, recordedAt: at, createdBy: caller.userId,
      });
      logChange(db, {
        companyId: caller.companyId, entityType: 'Finding', entityId: id, action: 'CREATE', userId: caller.userId, at,
        changes: changedFields({}, { patientId: patient.id, tooth, parts, conditionId: input.conditionId, notes, doctorId, appointmentId }),
      });
    });
  })();
  for (const id of ids) publishChartEvent(context.services.live, patient.id, 'CREATED', 'FINDING', id);
  const staff = staffLookup(db);
  return ids.map((id) => findingView(loadFinding(db, caller.companyId, id)!, staff));
};

function nextFields(db: Db, caller: Caller, row: FindingRow, input: FindingUpdateInput): FindingFields {
  const before = findingFields(row);
  const next = { ...before };
  if (input.conditionId != null) next.conditionId = requireCondition(db, caller, input.conditionId).id;
  if (input.parts != null) {
    if (row.tooth === null) {
      if (input.parts.length > 0) throw invalid('parts', { reason: 'INVALID_PART' });
    } else next.parts = checkToothParts(row.tooth, input.parts, 'parts');
  }
  if ('notes' in input) next.notes = optionalText(input.notes, 'notes', LIMITS.findingNotes);
  if ('doctorId' in input) next.doctorId = recordDoctor(db, caller, input.doctorId);
  if ('appointmentId' in input) next.appointmentId = optionalRef(input.appointmentId, 'appointmentId');
  return next;
}

const updateFinding: MutationResolvers['updateFinding'] = (_, { id, input }, context) => {
  const caller = context.caller();
  const { db } = context.services;
  caller.require('EDIT_CONDITIONS');
  const row = visibleFinding(db, caller, id);
  const next = nextFields(db, caller, row, input);
  const changes = changedFields({ ...findingFields(row) }, { ...next });
  if (Object.keys(changes).length > 0) {
    const at = context.services.clock.nowIso();
    db.transaction(() => {
      writeFindingFields(db, id, next);
      logChange(db, { companyId: caller.companyId, entityType: 'Finding', entityId: id, action: 'UPDATE', changes, userId: caller.userId, at });
    })();
    publishChartEvent(context.services.live, row.patient_id, 'UPDATED', 'FINDING', id);
  }
  return findingView(loadFinding(db, caller.companyId, id)!, staffLookup(db));
};

const resolveFinding: MutationResolvers['resolveFinding'] = (_, { id, resolved }, context) => {
  const caller = context.caller();
  const { db } = context.services;
  caller.require('EDIT_CONDITIONS');
  const row = visibleFinding(db, caller, id);
  if ((row.resolved_at !== null) !== resolved) {
    const at = context.services.clock.nowIso();
    const resolvedAt = resolved ? at : null;
    db.transaction(() => {
      setFindingResolved(db, id, resolvedAt);
      logChange(db, {
        companyId: caller.companyId, entityType: 'Finding', entityId: id, action: 'STATUS_CHANGE', userId: caller.userId, at,
        changes: { resolvedAt: { from: row.resolved_at, to: resolvedAt } },
      });
    })();
    publishChartEvent(context.services.live, row.patient_id, 'UPDATED', 'FINDING', id);
  }
  return findingView(loadFinding(db, caller.companyId, id)!, staffLookup(db));
};

const deleteFinding: MutationResolvers['deleteFinding'] = (_, { id }, context) => {
  const caller = context.caller();
  const { db } = context.services;
  requireDelete(db, caller, 'DELETE_CONDITIONS');
  const row = visibleFinding(db, caller, id);
  const at = context.services.clock.nowIso();
  db.transaction(() => {
    deleteFindingRow(db, id);
    logChange(db, {
      companyId: caller.companyId, entityType: 'Finding', entityId: id, action: 'DELETE', userId: caller.userId, at,
      changes: changedFields({ ...findingFields(row), tooth: row.tooth }, {}),
    });
  })();
  publishChartEvent(context.services.live, row.patient_id, 'DELETED', 'FINDING', id);
  return id;
};

export const findingResolvers: Pick<Resolvers, 'Mutation'> = {
  Mutation: { recordFindings, updateFinding, resolveFinding, deleteFinding },
};
