import crypto from 'node:crypto';
import type { RequestContext } from '../context.js';
import type { Db } from '../db/database.js';
import { serviceError } from '../errors.js';
import type { MutationResolvers, QueryResolvers, Resolvers } from '../generated/graphql.js';
import { pageRequest } from '../lists/paging.js';
import { scopeCondition, scopeParameters } from '../access/viewScope.js';
import { requireDeleteAllowed } from '../clinic/settings.js';
import { EDIT_PATIENT, patientScope } from './access.js';
import { loadAnyPatientRow } from './row.js';
import { PatientWriter } from './writer.js';
import { publishAppointmentsChanged, reassignAppointments } from '../scheduling/patientHooks.js';
import type { AppointmentRecord } from '../scheduling/record.js';
import { prepared } from '../db/statements.js';

export type MergeStatus = 'PENDING' | 'COMPLETED' | 'CANCELED';

export interface MergeRow {
  id: string;
  company_id: string;
  source_id: string;
  target_id: string;
  status: MergeStatus;
  created_at: string;
}

const MERGE_COLUMNS = 'm.id, m.company_id, m.source_id, m.target_id, m.status, m.created_at';

function mergeWriter(context: RequestContext): PatientWriter {
  const caller = context.caller();
  const writer = new PatientWriter(context.services, caller);
  void writer.scope;
  caller.require(EDIT_PATIENT, 'DELETE_PATIENTS_DETAILS');
  return writer;
}

/** A merge of the caller's clinic whose kept patient the caller may see; NOT_FOUND otherwise. */
function visibleMerge(db: Db, writer: PatientWriter, id: string): MergeRow {
  const row = prepared(db, `SELECT ${MERGE_COLUMNS} FROM patient_merges m WHERE m.id = ? AND m.company_id = ?`).get(id, writer.companyId) as
    | MergeRow
    | undefined;
  if (!row) throw serviceError('NOT_FOUND');
  const target = loadAnyPatientRow(db, row.target_id)!;
  const listed = db
    .prepare(`SELECT 1 FROM patients p WHERE p.id = @id AND ${scopeCondition('p', writer.scope)}`)
    .get({ id: target.id, ...scopeParameters(writer.scope) });
  if (!listed) throw serviceError('NOT_FOUND');
  return row;
}

function inPendingMerge(db: Db, patientId: string): boolean {
  return (
    prepared(db, "SELECT 1 FROM patient_merges WHERE status = 'PENDING' AND (source_id = ? OR target_id = ?)")
      .get(patientId, patientId) !== undefined
  );
}

export const requestPatientMerge: MutationResolvers['requestPatientMerge'] = (_, args, context) => {
  const { db, clock } = context.services;
  const writer = mergeWriter(context);
  if (args.sourceId === args.targetId) throw serviceError('VALIDATION', { field: 'sourceId', fields: ['sourceId', 'targetId'] });
  return db.transaction(() => {
    const source = writer.one(args.sourceId);
    const target = writer.one(args.targetId);
    // A registration waiting for approval is approved or rejected, not merged.
    if (source.is_pending === 1) throw serviceError('VALIDATION', { field: 'sourceId', fields: ['sourceId'] });
    if (target.is_pending === 1) throw serviceError('VALIDATION', { field: 'targetId', fields: ['targetId'] });
    if (inPendingMerge(db, source.id) || inPendingMerge(db, target.id)) throw serviceError('CONFLICT');
    const merge: MergeRow = {
      id: `merge-${crypto.randomUUID()}`,
      company_id: writer.companyId,
      source_id: source.id,
      target_id: target.id,
      status: 'PENDING',
      created_at: clock.nowIso(),
    };
    prepared(db, `INSERT INTO patient_merges (id, company_id, source_id, target_id, status, requested_by, created_at)
       VALUES (@id, @company_id, @source_id, @target_id, @status, @userId, @created_at)`).run({ ...merge, userId: writer.userId });
    writer.log(merge.id, 'CREATE', { sourceId: { from: null, to: source.id }, targetId: { from: null, to: target.id } }, merge.created_at, 'PatientMerge');
    return merge;
  })();
};

/** Cancels the pending merges a patient takes part in (one moved to the recycle bin can no longer be merged). */
export function cancelMergesOf(db: Db, writer: PatientWriter, patientId: string, at: string): void {
  const merges = prepared(db, `SELECT ${MERGE_COLUMNS} FROM patient_merges m WHERE m.status = 'PENDING' AND (m.source_id = ? OR m.target_id = ?)`)
    .all(patientId, patientId) as MergeRow[];
  for (const merge of merges) settle(db, writer, merge, 'CANCELED', at);
}

function settle(db: Db, writer: PatientWriter, merge: MergeRow, status: MergeStatus, at: string): MergeRow {
  prepared(db, 'UPDATE patient_merges SET status = ?, settled_by = ?, settled_at = ? WHERE id = ?').run(status, writer.userId, at, merge.id);
  writer.log(merge.id, 'STATUS_CHANGE', { status: { from: merge.status, to: status } }, at, 'PatientMerge');
  return { ...merge, status };
}

/** Family links live in the record's table when it exists: (patient_id, relative_id) pairs. */
function moveFamilyLinks(db: Db, sourceId: string, targetId: string): void {
  const columns = (prepared(db, "SELECT name FROM pragma_table_info('patient_family')").all() as { name: string }[]).map((c) => c.name);
  if (!columns.includes('patient_id') || !columns.includes('relative_id')) return;
  for (const column of ['patient_id', 'relative_id']) {
    const other = column === 'patient_id' ? 'relative_id' : 'patient_id';
    // A link the target already has with the same relative, or one between the two patients, is dropped.
    db.prepare(
      `DELETE FROM patient_family WHERE ${column} = @source
         AND (${other} = @target OR EXISTS (SELECT 1 FROM patient_family f WHERE f.${column} = @target AND f.${other} = patient_family.${other}))`,
    ).run({ source: sourceId, target: targetId });
    db.prepare(`UPDATE patient_family SET ${column} = @target WHERE ${column} = @source`).run({ source: sourceId, target: targetId });
  }
}

/** Folds the source into the target: tags, recall date, family links and appointments move, the source goes to the recycle bin. */
export const completePatientMerge: MutationResolvers['completePatientMerge'] = (_, args, context) => {
  const { db, clock } = context.services;
  const writer = mergeWriter(context);
  requireDeleteAllowed(db, writer.companyId);
  let moved: AppointmentRecord[] = [];
  const completed = db.transaction(() => {
    const merge = visibleMerge(db, writer, args.id);
    if (merge.status !== 'PENDING') throw serviceError('VALIDATION', { field: 'id', fields: ['id'] });
    const source = writer.one(merge.source_id);
    const target = writer.one(merge.target_id);
    const at = clock.nowIso();
    writer.setTags(target, [...new Set([...writer.tagIds(target.id), ...writer.tagIds(source.id)])]);
    if (source.due_date !== null && (target.due_date === null || source.due_date < target.due_date)) {
      writer.change(target, { due_date: source.due_date, due_note: source.due_note });
    }
    moveFamilyLinks(db, source.id, target.id);
    moved = reassignAppointments(db, { companyId: writer.companyId, userId: writer.userId, at }, source.id, target.id);
    writer.change(source, { deleted_at: at }, 'DELETE');
    return settle(db, writer, merge, 'COMPLETED', at);
  })();
  writer.publishChanges();
  publishAppointmentsChanged(context.services, moved);
  return completed;
};

export const cancelPatientMerge: MutationResolvers['cancelPatientMerge'] = (_, args, context) => {
  const { db, clock } = context.services;
  const writer = mergeWriter(context);
  return db.transaction(() => {
    const merge = visibleMerge(db, writer, args.id);
    if (merge.status !== 'PENDING') throw serviceError('VALIDATION', { field: 'id', fields: ['id'] });
    return settle(db, writer, merge, 'CANCELED', clock.nowIso());
  })();
};

/** Merges whose kept patient the caller may see, newest first. */
export const patientMerges: QueryResolvers['patientMerges'] = (_, args, context) => {
  const { db } = context.services;
  const scope = patientScope(context.caller());
  const page = pageRequest(args.page);
  const where = `${scopeCondition('p', scope)} AND (@status IS NULL OR m.status = @status)`;
  const parameters = { ...scopeParameters(scope), status: args.status ?? null };
  const from = 'FROM patient_merges m JOIN patients p ON p.id = m.target_id';
  const total = (db.prepare(`SELECT COUNT(*) AS n ${from} WHERE ${where}`).get(parameters) as { n: number }).n;
  const items = db
    .prepare(`SELECT ${MERGE_COLUMNS} ${from} WHERE ${where} ORDER BY m.created_at DESC, m.id DESC LIMIT @limit OFFSET @offset`)
    .all({ ...parameters, limit: page.pageSize, offset: page.offset }) as MergeRow[];
  return { items, total, page: page.page, pageSize: page.pageSize };
};

// The merged patient is in the recycle bin once the merge is complete; the merge still names it.
const anyPatient = (db: Db, id: string) => loadAnyPatientRow(db, id)!;

export const patientMergeFields: Pick<Resolvers, 'PatientMerge'> = {
  PatientMerge: {
    createdAt: (merge) => merge.created_at,
    source: (merge, _, context) => anyPatient(context.services.db, merge.source_id),
    target: (merge, _, context) => anyPatient(context.services.db, merge.target_id),
  },
};
