import { Temporal } from 'temporal-polyfill';
import type { Db } from '../db/database.js';
import { prepared } from '../db/statements.js';

export type CustomFieldType = 'TEXT' | 'NUMBER' | 'CHOICE' | 'DATE';

export interface CustomField {
  id: string;
  name: string;
  type: CustomFieldType;
  options: string[];
  isRequired: boolean;
  order: number;
}

export function loadCustomFields(db: Db, companyId: string, entity: 'PATIENT' | 'APPOINTMENT'): CustomField[] {
  const rows = prepared(db, `SELECT id, name, type, options, is_required AS isRequired, position AS "order" FROM custom_fields
       WHERE company_id = ? AND entity = ? ORDER BY position, id`)
    .all(companyId, entity) as (Omit<CustomField, 'options' | 'isRequired'> & { options: string; isRequired: number })[];
  return rows.map((row) => ({ ...row, options: JSON.parse(row.options) as string[], isRequired: row.isRequired === 1 }));
}

function cleanValue(field: CustomField, value: unknown): { ok: true; value: unknown } | { ok: false } {
  switch (field.type) {
    case 'NUMBER': {
      const number = typeof value === 'string' && value.trim() !== '' ? Number(value) : value;
      return typeof number === 'number' && Number.isFinite(number) ? { ok: true, value: number } : { ok: false };
    }
    case 'CHOICE':
      return typeof value === 'string' && field.options.includes(value) ? { ok: true, value } : { ok: false };
    case 'DATE':
      try {
        return typeof value === 'string' && /^\d{4}-\d{2}-\d{2}$/.test(value)
          ? { ok: true, value: Temporal.PlainDate.from(value, { overflow: 'reject' }).toString() }
          : { ok: false };
      } catch {
        return { ok: false };
      }
    case 'TEXT':
      return typeof value === 'string' && value.trim().length <= 1000 && !value.includes('\u0000')
        ? { ok: true, value: value.trim() }
        : { ok: false };
  }
}

/**
 * The custom values to store: blanks dropped, numbers as numbers. The first unknown field, invalid value or
 * (when `enforceRequired`) missing required value is reported by its id.
 */
export function checkCustomValues(
  fields: CustomField[],
  values: Record<string, unknown>,
  enforceRequired: boolean,
): { values: Record<string, unknown> } | { problemFieldId: string } {
  const byId = new Map(fields.map((field) => [field.id, field]));
  const clean: Record<string, unknown> = {};
  for (const [id, value] of Object.entries(values)) {
    const field = byId.get(id);
    if (!field) return { problemFieldId: id };
    if (value === null || (typeof value === 'string' && value.trim() === '')) continue;
    const checked = cleanValue(field, value);
    if (!checked.ok) return { problemFieldId: id };
    if (checked.value !== '') clean[id] = checked.value;
  }
  if (enforceRequired) {
    const missing = fields.find((field) => field.isRequired && !(field.id in clean));
    if (missing) return { problemFieldId: missing.id };
  }
  return { values: clean };
}
