import { serviceError } from '../errors.js';
import type { QueryResolvers, Resolvers } from '../generated/graphql.js';
import { pageRequest } from '../lists/paging.js';
import { openPatient } from '../patients/access.js';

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

/** One record's change log, newest first. Patients are the only entity type served so far. */
const userActions: QueryResolvers['userActions'] = (_, args, context) => {
  if (args.filter.entityType !== 'Patient') {
    throw serviceError('VALIDATION', { field: 'entityType', fields: ['entityType'] });
  }
  const page = pageRequest(args.page);
  const patient = openPatient(context, args.filter.entityId, 'VIEW_PATIENTS_DETAILS_LOGS');
  const { db } = context.services;
  const where = 'a.company_id = @companyId AND a.entity_type = @entityType AND a.entity_id = @entityId';
  const parameters = { companyId: patient.company_id, entityType: 'Patient', entityId: patient.id };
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
