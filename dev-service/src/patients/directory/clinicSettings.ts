import type { RequestContext } from '../../context.js';
import { serviceError } from '../../errors.js';
import { clinicSettings } from '../../clinic/settings.js';
import { parseInstant } from '../../clinic/calendar.js';

// What the directory needs to know about the caller's clinic: its settings, tags and the doctors of a branch.

export function companySettings(_: unknown, __: unknown, context: RequestContext) {
  const settings = clinicSettings(context.services.db, context.caller().companyId);
  return {
    allowDelete: settings.allowDelete,
    requiredPatientFields: settings.requiredPatientFields,
    allowTemporaryPatients: settings.allowTemporaryPatients,
    chartNotation: settings.chartNotation,
    chartChildTeeth: settings.chartChildTeeth,
  };
}

export function company(_: unknown, __: unknown, context: RequestContext) {
  const settings = clinicSettings(context.services.db, context.caller().companyId);
  return { id: settings.id, country: settings.country, taxPercent: settings.taxPercent };
}

export function patientTags(_: unknown, __: unknown, context: RequestContext) {
  return context.services.db
    .prepare('SELECT id, name, color FROM tags WHERE company_id = ? ORDER BY position, name')
    .all(context.caller().companyId);
}

/** The range a calendar question may span. */
const MAX_CALENDAR_RANGE_MS = 366 * 24 * 60 * 60 * 1000;

/** Doctors who work in one of the caller's branches: enabled users marked as doctors that belong to the branch. */
export function branchCalendar(_: unknown, args: { branchId: string; from: string; to: string }, context: RequestContext) {
  const { db } = context.services;
  const caller = context.caller();
  const from = parseInstant(args.from);
  const to = parseInstant(args.to);
  if (from === null) throw serviceError('VALIDATION', { field: 'from', fields: ['from'] });
  if (to === null || to <= from || Date.parse(to) - Date.parse(from) > MAX_CALENDAR_RANGE_MS) {
    throw serviceError('VALIDATION', { field: 'to', fields: ['to'] });
  }
  if (!caller.worksIn(args.branchId)) throw serviceError('NOT_FOUND');
  const doctors = db
    .prepare(
      `SELECT u.id, u.name FROM users u JOIN user_branches ub ON ub.user_id = u.id
       WHERE ub.branch_id = ? AND u.is_doctor = 1 AND u.disabled = 0
       ORDER BY u.name COLLATE NOCASE, u.id`,
    )
    .all(args.branchId) as { id: string; name: string }[];
  return { branchId: args.branchId, doctors: doctors.map((user) => ({ user })) };
}
