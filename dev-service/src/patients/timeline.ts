import type { Db } from '../db/database.js';
import type { QueryResolvers } from '../generated/graphql.js';
import { serviceError } from '../errors.js';
import { openPatient } from './access.js';
import { compareNewestFirst, decodeCursor, encodeCursor, type TimelinePosition } from './timelineCursor.js';
import { prepared } from '../db/statements.js';
import { appointmentTimelineEntries } from '../scheduling/patientHooks.js';

export const TIMELINE_KINDS = [
  'APPOINTMENT', 'OPERATION', 'NOTE', 'FORM', 'PRESCRIPTION', 'ENCOUNTER', 'INVOICE', 'PAYMENT', 'QUOTATION',
] as const;
export type TimelineKind = (typeof TIMELINE_KINDS)[number];

/** The permissions of which one lets a caller see a kind on the timeline. */
export const TIMELINE_KIND_PERMISSIONS: Record<TimelineKind, readonly string[]> = {
  APPOINTMENT: ['VIEW_TIMELINE_APPOINTMENT'],
  OPERATION: ['VIEW_TIMELINE_OPERATION'],
  NOTE: ['VIEW_TIMELINE_NOTE'],
  FORM: ['VIEW_TIMELINE_PATIENT_FORM'],
  PRESCRIPTION: ['VIEW_TIMELINE_PRESCRIPTION'],
  ENCOUNTER: ['VIEW_PATIENTS_CLINICAL', 'VIEW_CLINICAL', 'VIEW_CREATED_PATIENTS_CLINICAL', 'VIEW_CREATED_CLINICAL'],
  INVOICE: ['VIEW_TIMELINE_INVOICE'],
  PAYMENT: ['VIEW_TIMELINE_PAYMENT'],
  QUOTATION: ['VIEW_TIMELINE_QUOTATION'],
};

export interface TimelineEntryAnswer extends TimelinePosition {
  kind: TimelineKind;
  actor: { id: string; name: string } | null;
  title: string | null;
  titleAr: string | null;
  tooth: string | null;
  status: string | null;
  amountMinor: number | null;
}

type Source = (db: Db, patientId: string) => TimelineEntryAnswer[];

// The records that exist in this service so far. Operations, notes, forms, prescriptions, encounters, payments and
// quotations join here as their tables arrive.
const SOURCES: Partial<Record<TimelineKind, Source>> = {
  APPOINTMENT: appointmentTimelineEntries,
  INVOICE: (db, patientId) =>
    (
      prepared(db, `SELECT i.id, i.number, i.issued_at, u.id AS actor_id, u.name AS actor_name
           FROM invoices i LEFT JOIN users u ON u.id = i.created_by WHERE i.patient_id = ?`)
        .all(patientId) as { id: string; number: number; issued_at: string; actor_id: string | null; actor_name: string | null }[]
    ).map((row) => ({
      kind: 'INVOICE',
      id: row.id,
      occurredAt: row.issued_at,
      actor: row.actor_id ? { id: row.actor_id, name: row.actor_name ?? '' } : null,
      title: `Invoice ${row.number}`,
      titleAr: `فاتورة ${row.number}`,
      tooth: null,
      status: null,
      amountMinor: null,
    })),
};

export const patientTimeline: QueryResolvers['patientTimeline'] = (_, args, context) => {
  const limit = args.limit ?? 50;
  if (!Number.isInteger(limit) || limit < 1 || limit > 100) throw serviceError('VALIDATION', { field: 'limit', fields: ['limit'] });
  const before = args.before ? decodeCursor(args.before) : null;
  const patient = openPatient(context, args.patientId);
  const { permissions } = context.caller();
  const allowed = TIMELINE_KINDS.filter((kind) => TIMELINE_KIND_PERMISSIONS[kind].some((name) => permissions.has(name)));
  const kinds = args.kinds?.length ? allowed.filter((kind) => args.kinds!.includes(kind)) : allowed;
  const entries = kinds
    .flatMap((kind) => SOURCES[kind]?.(context.services.db, patient.id) ?? [])
    .filter((entry) => !before || compareNewestFirst(entry, before) > 0)
    .sort(compareNewestFirst);
  const pageEntries = entries.slice(0, limit);
  const last = pageEntries[pageEntries.length - 1];
  return { entries: pageEntries, nextCursor: entries.length > limit && last ? encodeCursor(last) : null };
};
