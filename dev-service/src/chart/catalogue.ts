import crypto from 'node:crypto';
import type { Db } from '../db/database.js';
import { serviceError } from '../errors.js';
import { prepared } from '../db/statements.js';
import type { ToothEffect } from '../generated/graphql.js';

// The clinic's condition catalogue (groups of conditions) and the shared conditions it may copy from.

export interface ConditionView {
  id: string;
  groupId: string;
  name: string;
  nameAr: string | null;
  code: string | null;
  color: string | null;
  iconKey: string | null;
  toothEffect: ToothEffect;
}

export interface GlobalConditionView {
  id: string;
  name: string;
  nameAr: string | null;
  code: string | null;
  toothEffect: ToothEffect;
}

const CONDITION_SELECT = `SELECT id, group_id AS groupId, name, name_ar AS nameAr, code, color, icon_key AS iconKey,
  tooth_effect AS toothEffect FROM conditions`;

export function conditionGroups(db: Db, companyId: string) {
  const groups = prepared(db, 'SELECT id, name, name_ar AS nameAr FROM condition_groups WHERE company_id = ? ORDER BY position, id')
    .all(companyId) as { id: string; name: string; nameAr: string | null }[];
  const conditions = prepared(db, `${CONDITION_SELECT} WHERE company_id = ? ORDER BY position, id`).all(companyId) as ConditionView[];
  return groups.map((group) => ({ ...group, conditions: conditions.filter((condition) => condition.groupId === group.id) }));
}

/** A condition of the clinic's catalogue, or undefined. */
export function catalogueCondition(db: Db, companyId: string, id: string): ConditionView | undefined {
  return prepared(db, `${CONDITION_SELECT} WHERE id = ? AND company_id = ?`).get(id, companyId) as ConditionView | undefined;
}

/** Shared conditions not yet copied into the clinic's catalogue whose name, Arabic name or code contain the text. */
export function globalConditions(db: Db, companyId: string, search: string | null): GlobalConditionView[] {
  const rows = prepared(db, `SELECT g.id, g.name, g.name_ar AS nameAr, g.code, g.tooth_effect AS toothEffect FROM global_conditions g
       WHERE NOT EXISTS (SELECT 1 FROM conditions c WHERE c.company_id = ? AND c.global_condition_id = g.id)
       ORDER BY g.name, g.id`)
    .all(companyId) as GlobalConditionView[];
  const needle = search?.trim().toLowerCase() ?? '';
  if (!needle) return rows;
  return rows.filter((row) => [row.name, row.nameAr, row.code].some((text) => text?.toLowerCase().includes(needle)));
}

/** Copies a shared condition to the end of a catalogue group. NOT_FOUND for an unknown one, CONFLICT when copied. */
export function copyGlobalCondition(db: Db, companyId: string, globalId: string, groupId: string): ConditionView {
  return db.transaction(() => {
    const group = prepared(db, 'SELECT 1 FROM condition_groups WHERE id = ? AND company_id = ?').get(groupId, companyId);
    const source = prepared(db, 'SELECT * FROM global_conditions WHERE id = ?').get(globalId) as
      | { id: string; name: string; name_ar: string | null; code: string | null; tooth_effect: ToothEffect }
      | undefined;
    if (!group) throw serviceError('NOT_FOUND', { field: 'groupId' });
    if (!source) throw serviceError('NOT_FOUND', { field: 'globalConditionId' });
    if (prepared(db, 'SELECT 1 FROM conditions WHERE company_id = ? AND global_condition_id = ?').get(companyId, globalId)) {
      throw serviceError('CONFLICT', { field: 'globalConditionId' });
    }
    const { position } = prepared(db, 'SELECT COALESCE(MAX(position), -1) + 1 AS position FROM conditions WHERE group_id = ?').get(groupId) as {
      position: number;
    };
    const id = `condition-${crypto.randomUUID()}`;
    prepared(db, `INSERT INTO conditions (id, company_id, group_id, name, name_ar, code, tooth_effect, global_condition_id, position)
       VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)`).run(id, companyId, groupId, source.name, source.name_ar, source.code, source.tooth_effect, globalId, position);
    return catalogueCondition(db, companyId, id)!;
  })();
}
