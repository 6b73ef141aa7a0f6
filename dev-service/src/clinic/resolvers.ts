import type { RequestContext } from '../context.js';
import { serviceError } from '../errors.js';
import { loadCustomFields } from './customFields.js';
import { clinicSettings } from './settings.js';
import { parseInstant } from './calendar.js';
import { prepared } from '../db/statements.js';

// What screens read of the caller's clinic: its settings, tags, lists, custom fields, price lists and the doctors of
// a branch.

function companySettings(_: unknown, __: unknown, context: RequestContext) {
  const settings = clinicSettings(context.services.db, context.caller().companyId);
  return {
    allowDelete: settings.allowDelete,
    requiredPatientFields: settings.requiredPatientFields,
    allowTemporaryPatients: settings.allowTemporaryPatients,
    chartNotation: settings.chartNotation,
    chartChildTeeth: settings.chartChildTeeth,
  };
}

function company(_: unknown, __: unknown, context: RequestContext) {
  const settings = clinicSettings(context.services.db, context.caller().companyId);
  return { id: settings.id, country: settings.country, taxPercent: settings.taxPercent };
}

function patientTags(_: unknown, __: unknown, context: RequestContext) {
  return prepared(context.services.db, 'SELECT id, name, color FROM tags WHERE company_id = ? ORDER BY position, name')
    .all(context.caller().companyId);
}

/** The range a calendar question may span. */
const MAX_CALENDAR_RANGE_MS = 366 * 24 * 60 * 60 * 1000;

/** Doctors who work in one of the caller's branches: enabled users marked as doctors that belong to the branch. */
function branchCalendar(_: unknown, args: { branchId: string; from: string; to: string }, context: RequestContext) {
  const { db } = context.services;
  const caller = context.caller();
  const from = parseInstant(args.from);
  const to = parseInstant(args.to);
  if (from === null) throw serviceError('VALIDATION', { field: 'from', fields: ['from'] });
  if (to === null || to <= from || Date.parse(to) - Date.parse(from) > MAX_CALENDAR_RANGE_MS) {
    throw serviceError('VALIDATION', { field: 'to', fields: ['to'] });
  }
  if (!caller.worksIn(args.branchId)) throw serviceError('NOT_FOUND');
  const doctors = prepared(db, `SELECT u.id, u.name FROM users u JOIN user_branches ub ON ub.user_id = u.id
       WHERE ub.branch_id = ? AND u.is_doctor = 1 AND u.disabled = 0
       ORDER BY u.name COLLATE NOCASE, u.id`)
    .all(args.branchId) as { id: string; name: string }[];
  return { branchId: args.branchId, doctors: doctors.map((user) => ({ user })) };
}

function customFields(_: unknown, args: { entity: 'PATIENT' }, context: RequestContext) {
  return loadCustomFields(context.services.db, context.caller().companyId, args.entity);
}

function companyLists(_: unknown, args: { kind: string }, context: RequestContext) {
  return prepared(context.services.db, 'SELECT id, value FROM company_lists WHERE company_id = ? AND kind = ? ORDER BY position, id')
    .all(context.caller().companyId, args.kind);
}

function priceLists(_: unknown, __: unknown, context: RequestContext) {
  const caller = context.caller();
  caller.require('VIEW_PRICE_LIST');
  const { db } = context.services;
  const lists = prepared(db, 'SELECT id, name FROM price_lists WHERE company_id = ? ORDER BY position, id').all(caller.companyId) as {
    id: string;
    name: string;
  }[];
  const branches = prepared(db, 'SELECT branch_id AS id FROM price_list_branches WHERE price_list_id = ? ORDER BY branch_id');
  return lists.map((list) => ({ ...list, branchIds: (branches.all(list.id) as { id: string }[]).map((row) => row.id) }));
}

export const clinicResolvers = {
  Query: { companySettings, company, patientTags, branchCalendar, customFields, companyLists, priceLists },
};
