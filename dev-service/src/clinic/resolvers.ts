import { serviceError } from '../errors.js';
import type { QueryResolvers, Resolvers } from '../generated/graphql.js';
import { loadCustomFields } from './customFields.js';
import { clinicSettings } from './settings.js';
import { parseInstant } from './calendar.js';
import { clinicStore } from './store.js';

// What screens read of the caller's clinic: its settings, tags, lists, custom fields, price lists and the doctors of
// a branch.

const companySettings: QueryResolvers['companySettings'] = (_, __, context) => {
  const settings = clinicSettings(context.services.db, context.caller().companyId);
  return {
    allowDelete: settings.allowDelete,
    requiredPatientFields: settings.requiredPatientFields,
    allowTemporaryPatients: settings.allowTemporaryPatients,
    chartNotation: settings.chartNotation,
    chartChildTeeth: settings.chartChildTeeth,
  };
};

const company: QueryResolvers['company'] = (_, __, context) => {
  const settings = clinicSettings(context.services.db, context.caller().companyId);
  return { id: settings.id, country: settings.country, taxPercent: settings.taxPercent };
};

const patientTags: QueryResolvers['patientTags'] = (_, __, context) => {
  return clinicStore(context.services.db).tags(context.caller().companyId);
};

/** The range a calendar question may span. */
const MAX_CALENDAR_RANGE_MS = 366 * 24 * 60 * 60 * 1000;

/** Doctors who work in one of the caller's branches: enabled users marked as doctors that belong to the branch. */
const branchCalendar: QueryResolvers['branchCalendar'] = (_, args, context) => {
  const { db } = context.services;
  const caller = context.caller();
  const from = parseInstant(args.from);
  const to = parseInstant(args.to);
  if (from === null) throw serviceError('VALIDATION', { field: 'from', fields: ['from'] });
  if (to === null || to <= from || Date.parse(to) - Date.parse(from) > MAX_CALENDAR_RANGE_MS) {
    throw serviceError('VALIDATION', { field: 'to', fields: ['to'] });
  }
  if (!caller.worksIn(args.branchId)) throw serviceError('NOT_FOUND');
  const doctors = clinicStore(db).doctorsOf(args.branchId);
  return { branchId: args.branchId, doctors: doctors.map((user) => ({ user })) };
};

const customFields: QueryResolvers['customFields'] = (_, args, context) => {
  return loadCustomFields(context.services.db, context.caller().companyId, args.entity);
};

const companyLists: QueryResolvers['companyLists'] = (_, args, context) => {
  return clinicStore(context.services.db).lists(context.caller().companyId, args.kind);
};

const priceLists: QueryResolvers['priceLists'] = (_, __, context) => {
  const caller = context.caller();
  caller.require('VIEW_PRICE_LIST');
  return clinicStore(context.services.db).priceLists(caller.companyId);
};

export const clinicResolvers: Pick<Resolvers, 'Query'> = {
  Query: { companySettings, company, patientTags, branchCalendar, customFields, companyLists, priceLists },
};
