import type { RequestContext } from '../../context.js';
import { loadCustomFields } from './customFields.js';
import { findDuplicates } from './duplicates.js';
import { maskedPatientFields } from './maskedFields.js';
import type { RawPatientInput } from './patientInput.js';
import { PatientWriter } from './patientWriter.js';

// GraphQL resolvers of creating and editing patients.

const writer = (context: RequestContext) => new PatientWriter(context.services.db, () => context.services.clock.nowIso(), context.services);

function customFields(_: unknown, args: { entity: 'PATIENT' }, context: RequestContext) {
  return loadCustomFields(context.services.db, context.caller().companyId, args.entity);
}

function companyLists(_: unknown, args: { kind: string }, context: RequestContext) {
  return context.services.db
    .prepare('SELECT id, value FROM company_lists WHERE company_id = ? AND kind = ? ORDER BY position, id')
    .all(context.caller().companyId, args.kind);
}

function priceLists(_: unknown, __: unknown, context: RequestContext) {
  const caller = context.caller();
  caller.require('VIEW_PRICE_LIST');
  const { db } = context.services;
  const lists = db.prepare('SELECT id, name FROM price_lists WHERE company_id = ? ORDER BY position, id').all(caller.companyId) as {
    id: string;
    name: string;
  }[];
  const branches = db.prepare('SELECT branch_id AS id FROM price_list_branches WHERE price_list_id = ? ORDER BY branch_id');
  return lists.map((list) => ({ ...list, branchIds: (branches.all(list.id) as { id: string }[]).map((row) => row.id) }));
}

function patientDuplicates(_: unknown, args: { input: RawPatientInput; excludeId?: string | null }, context: RequestContext) {
  return findDuplicates(context.services.db, context.caller(), args.input, args.excludeId ?? null);
}

export const patientFormResolvers = {
  Query: { customFields, companyLists, priceLists, patientDuplicates },
  Mutation: {
    createPatient: (_: unknown, args: { input: RawPatientInput }, context: RequestContext) =>
      writer(context).create(context.caller(), args.input),
    updatePatient: (_: unknown, args: { id: string; input: RawPatientInput }, context: RequestContext) =>
      writer(context).update(context.caller(), args.id, args.input),
  },
  Patient: maskedPatientFields,
};
