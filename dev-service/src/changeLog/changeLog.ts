import type { Db } from '../db/database.js';
import { perDatabase } from '../db/perDatabase.js';

export type ChangeAction = 'CREATE' | 'UPDATE' | 'DELETE' | 'RESTORE' | 'STATUS_CHANGE';

export interface FieldChange {
  from: unknown;
  to: unknown;
}

const append = perDatabase((db) =>
  db.prepare<[string, string, string, ChangeAction, string, string | null, string]>(
    `INSERT INTO user_actions (company_id, entity_type, entity_id, action, changes, user_id, created_at)
     VALUES (?, ?, ?, ?, ?, ?, ?)`,
  ),
);

/**
 * Appends one entry to a record's change log, the history every module writes and the record screens read. Call it
 * inside the write's transaction so that the entry and the change stand or fall together.
 */
export function logChange(
  db: Db,
  entry: {
    companyId: string;
    entityType: string;
    entityId: string;
    action: ChangeAction;
    changes: Record<string, FieldChange>;
    userId: string | null;
    at: string;
  },
): void {
  append(db).run(entry.companyId, entry.entityType, entry.entityId, entry.action, JSON.stringify(entry.changes), entry.userId, entry.at);
}

/** The fields whose values differ between two snapshots of a record, as log changes. */
export function changedFields(before: Record<string, unknown>, after: Record<string, unknown>): Record<string, FieldChange> {
  const changes: Record<string, FieldChange> = {};
  for (const key of new Set([...Object.keys(before), ...Object.keys(after)])) {
    const from = before[key] ?? null;
    const to = after[key] ?? null;
    if (JSON.stringify(from) !== JSON.stringify(to)) changes[key] = { from, to };
  }
  return changes;
}
