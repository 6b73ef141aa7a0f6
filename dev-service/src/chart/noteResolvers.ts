import crypto from 'node:crypto';
import type { Caller } from '../access/caller.js';
import { visiblePatient } from '../patients/access.js';
import type { Db } from '../db/database.js';
import type { RequestContext } from '../context.js';
import { serviceError } from '../errors.js';
import type { MutationResolvers, NoteUpdateInput, Resolvers } from '../generated/graphql.js';
import { changedFields, logChange } from '../changeLog/changeLog.js';
import { recordDoctor, requireDelete, staffLookup } from './chartAccess.js';
import { publishChartEvent } from './chartEvents.js';
import { checkTooth, invalid, LIMITS, optionalLink, optionalRef, requiredText } from './chartInput.js';
import { deleteNoteRow, insertNote, loadNote, noteFields, noteTemplateGroups, noteView, writeNoteFields, type NoteFields, type NoteRow } from './notes.js';

function visibleNote(db: Db, caller: Caller, id: string): NoteRow {
  const row = loadNote(db, caller.companyId, id);
  if (!row) throw serviceError('NOT_FOUND');
  visiblePatient(db, caller, row.patient_id);
  return row;
}

const createNote: MutationResolvers['createNote'] = (_, { input }, context) => {
  const caller = context.caller();
  const { db } = context.services;
  caller.require('CREATE_NEW_NOTE');
  const patient = visiblePatient(db, caller, input.patientId);
  const row: NoteRow = {
    id: `note-${crypto.randomUUID()}`,
    company_id: caller.companyId,
    patient_id: patient.id,
    tooth: input.tooth == null ? null : checkTooth(input.tooth),
    body: requiredText(input.body, 'body', LIMITS.noteBody),
    url: optionalLink(input.url),
    starred: input.starred ? 1 : 0,
    doctor_id: recordDoctor(db, caller, input.doctorId),
    appointment_id: optionalRef(input.appointmentId, 'appointmentId'),
    operation_id: optionalRef(input.operationId, 'operationId'),
    created_by: caller.userId,
    created_at: context.services.clock.nowIso(),
  };
  db.transaction(() => {
    insertNote(db, row);
    logChange(db, {
      companyId: caller.companyId, entityType: 'ToothNote', entityId: row.id, action: 'CREATE', userId: caller.userId,
      at: row.created_at, changes: changedFields({}, { patientId: patient.id, tooth: row.tooth, ...noteFields(row) }),
    });
  })();
  publishChartEvent(context.services.live, patient.id, 'CREATED', 'NOTE', row.id);
  return noteView(row, staffLookup(db));
};

function nextFields(db: Db, caller: Caller, before: NoteFields, input: NoteUpdateInput): NoteFields {
  const next = { ...before };
  if ('body' in input) {
    if (input.body == null) throw invalid('body');
    next.body = requiredText(input.body, 'body', LIMITS.noteBody);
  }
  if (input.starred != null) next.starred = input.starred;
  if ('url' in input) next.url = optionalLink(input.url);
  if ('doctorId' in input) next.doctorId = recordDoctor(db, caller, input.doctorId);
  if ('appointmentId' in input) next.appointmentId = optionalRef(input.appointmentId, 'appointmentId');
  return next;
}

/** Writes a note's changed fields with their log entry and event; an edit that changes nothing writes nothing. */
function changeNote(db: Db, caller: Caller, context: RequestContext, id: string, input: NoteUpdateInput) {
  const row = visibleNote(db, caller, id);
  const before = noteFields(row);
  const next = nextFields(db, caller, before, input);
  const changes = changedFields({ ...before }, { ...next });
  if (Object.keys(changes).length > 0) {
    const at = context.services.clock.nowIso();
    db.transaction(() => {
      writeNoteFields(db, id, next);
      logChange(db, { companyId: caller.companyId, entityType: 'ToothNote', entityId: id, action: 'UPDATE', changes, userId: caller.userId, at });
    })();
    publishChartEvent(context.services.live, row.patient_id, 'UPDATED', 'NOTE', id);
  }
  return noteView(loadNote(db, caller.companyId, id)!, staffLookup(db));
}

const updateNote: MutationResolvers['updateNote'] = (_, { id, input }, context) => {
  const caller = context.caller();
  const { db } = context.services;
  caller.require('EDIT_NOTE');
  return changeNote(db, caller, context, id, input);
};

const setNoteStarred: MutationResolvers['setNoteStarred'] = (_, { id, starred }, context) => {
  const caller = context.caller();
  const { db } = context.services;
  caller.require('EDIT_NOTE');
  return changeNote(db, caller, context, id, { starred });
};

const deleteNote: MutationResolvers['deleteNote'] = (_, { id }, context) => {
  const caller = context.caller();
  const { db } = context.services;
  requireDelete(db, caller, 'DELETE_NOTES');
  const row = visibleNote(db, caller, id);
  const at = context.services.clock.nowIso();
  db.transaction(() => {
    deleteNoteRow(db, id);
    logChange(db, {
      companyId: caller.companyId, entityType: 'ToothNote', entityId: id, action: 'DELETE', userId: caller.userId, at,
      changes: changedFields({ tooth: row.tooth, ...noteFields(row) }, {}),
    });
  })();
  publishChartEvent(context.services.live, row.patient_id, 'DELETED', 'NOTE', id);
  return id;
};

export const noteResolvers: Pick<Resolvers, 'Query' | 'Mutation'> = {
  Query: {
    noteTemplateGroups: (_, __, context) => {
      const caller = context.caller();
      const { db } = context.services;
      return noteTemplateGroups(db, caller.companyId);
    },
  },
  Mutation: { createNote, updateNote, setNoteStarred, deleteNote },
};
