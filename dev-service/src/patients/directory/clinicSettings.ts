import type { RequestContext } from '../../context.js';
import { serviceError } from '../../errors.js';
import { companyOf } from './access.js';
import { parseInstant } from './clinicCalendar.js';

// What the directory needs to know about the caller's clinic: its settings, tags and the doctors of a branch.

interface CompanyRow {
  id: string;
  country: string | null;
  tax_percent: string;
  allow_delete: number;
  required_patient_fields: string;
  allow_temporary_patients: number;
  chart_notation: string;
  chart_child_teeth: number;
}

function companyRow(context: RequestContext): CompanyRow {
  const { db } = context.services;
  return db.prepare('SELECT * FROM companies WHERE id = ?').get(companyOf(db, context.viewer().userId)) as CompanyRow;
}

function requiredFields(text: string): string[] {
  try {
    const value: unknown = JSON.parse(text);
    return Array.isArray(value) ? value.filter((item): item is string => typeof item === 'string') : [];
  } catch {
    return [];
  }
}

export function companySettings(_: unknown, __: unknown, context: RequestContext) {
  const row = companyRow(context);
  return {
    allowDelete: row.allow_delete === 1,
    requiredPatientFields: requiredFields(row.required_patient_fields),
    allowTemporaryPatients: row.allow_temporary_patients === 1,
    chartNotation: row.chart_notation,
    chartChildTeeth: row.chart_child_teeth === 1,
  };
}

export function company(_: unknown, __: unknown, context: RequestContext) {
  const row = companyRow(context);
  return { id: row.id, country: row.country, taxPercent: row.tax_percent };
}

export function patientTags(_: unknown, __: unknown, context: RequestContext) {
  const { db } = context.services;
  return db
    .prepare('SELECT id, name, color FROM tags WHERE company_id = ? ORDER BY position, name')
    .all(companyOf(db, context.viewer().userId));
}

/** The range a calendar question may span. */
const MAX_CALENDAR_RANGE_MS = 366 * 24 * 60 * 60 * 1000;

/** Doctors who work in one of the caller's branches: enabled users marked as doctors that belong to the branch. */
export function branchCalendar(_: unknown, args: { branchId: string; from: string; to: string }, context: RequestContext) {
  const { db } = context.services;
  const { userId } = context.viewer();
  const from = parseInstant(args.from);
  const to = parseInstant(args.to);
  if (from === null) throw serviceError('VALIDATION', { field: 'from', fields: ['from'] });
  if (to === null || to <= from || Date.parse(to) - Date.parse(from) > MAX_CALENDAR_RANGE_MS) {
    throw serviceError('VALIDATION', { field: 'to', fields: ['to'] });
  }
  const own = db.prepare('SELECT 1 FROM user_branches WHERE user_id = ? AND branch_id = ?').get(userId, args.branchId);
  if (!own) throw serviceError('NOT_FOUND');
  const doctors = db
    .prepare(
      `SELECT u.id, u.name FROM users u JOIN user_branches ub ON ub.user_id = u.id
       WHERE ub.branch_id = ? AND u.is_doctor = 1 AND u.disabled = 0
       ORDER BY u.name COLLATE NOCASE, u.id`,
    )
    .all(args.branchId) as { id: string; name: string }[];
  return { branchId: args.branchId, doctors: doctors.map((user) => ({ user })) };
}
