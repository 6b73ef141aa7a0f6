import { serviceError } from '../errors.js';
import type { QueryResolvers, Resolvers } from '../generated/graphql.js';
import { pageRequest } from '../lists/paging.js';
import type { RequestContext } from '../context.js';
import { openPatient } from '../patients/access.js';
import { visibleAppointment } from '../scheduling/access.js';

interface UserActionRow {
  id: number;
  action: string;
  changes: string;
  created_at: string;
  user_id: string | null;
  actor_name: string | null;
}

/** One entry of a record's change log as the service holds it; the action is the word the log stored. */
export interface UserActionAnswer {
  id: string;
  action: string;
  changes: unknown;
  createdAt: string;
  userId: string | null;
  actorName: string | null;
}

/** Opens the record whose log is asked for, under that record's own log permission; its clinic and id. */
const LOG_OPENERS: Record<string, (context: RequestContext, id: string) => { companyId: string; id: string }> = {
  Patient: (context, id) => {
    const patient = openPatient(context, id, 'VIEW_PATIENTS_DETAILS_LOGS');
    return { companyId: patient.company_id, id: patient.id };
  },
  Appointment: (context, id) => {
    const appointment = visibleAppointment(context, id, 'VIEW_APPOINTMENTS_LOGS');
    return { companyId: appointment.companyId, id: appointment.id };
  },
};

/** One record's change log, newest first. */
const userActions: QueryResolvers['userActions'] = (_, args, context) => {
  const open = Object.hasOwn(LOG_OPENERS, args.filter.entityType) ? LOG_OPENERS[args.filter.entityType] : undefined;
  if (!open) throw serviceError('VALIDATION', { field: 'entityType', fields: ['entityType'] });
  const page = pageRequest(args.page);
  const record = open(context, args.filter.entityId);
  const { db } = context.services;
  const where = 'a.company_id = @companyId AND a.entity_type = @entityType AND a.entity_id = @entityId';
  const parameters = { companyId: record.companyId, entityType: args.filter.entityType, entityId: record.id };
  const total = (db.prepare(`SELECT COUNT(*) AS n FROM user_actions a WHERE ${where}`).get(parameters) as { n: number }).n;
  const rows = db
    .prepare(
      `SELECT a.id, a.action, a.changes, a.created_at, a.user_id, u.name AS actor_name
       FROM user_actions a LEFT JOIN users u ON u.id = a.user_id
       WHERE ${where} ORDER BY a.id DESC LIMIT @limit OFFSET @offset`,
    )
    .all({ ...parameters, limit: page.pageSize, offset: page.offset }) as UserActionRow[];
  const items = rows.map((row) => ({
    id: String(row.id),
    action: row.action,
    changes: parseChanges(row.changes),
    createdAt: row.created_at,
    userId: row.user_id,
    actorName: row.actor_name,
  }));
  return { items, total, page: page.page, pageSize: page.pageSize };
};

function parseChanges(text: string): unknown {
  try {
    return JSON.parse(text);
  } catch {
    return {};
  }
}

export const changeLogResolvers: Pick<Resolvers, 'Query'> = {
  Query: { userActions },
};
