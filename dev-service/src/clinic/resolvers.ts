import type { QueryResolvers, Resolvers } from '../generated/graphql.js';
import { loadCustomFields } from './customFields.js';
import { clinicSettings } from './settings.js';
import { clinicStore } from './store.js';

// What screens read of the caller's clinic: its settings, tags, lists, custom fields and price lists.

const companySettings: QueryResolvers['companySettings'] = (_, __, context) => {
  const settings = clinicSettings(context.services.db, context.caller().companyId);
  return {
    allowDelete: settings.allowDelete,
    requiredPatientFields: settings.requiredPatientFields,
    allowTemporaryPatients: settings.allowTemporaryPatients,
    chartNotation: settings.chartNotation,
    chartChildTeeth: settings.chartChildTeeth,
    initialAppointmentStatus: settings.initialAppointmentStatus,
    calendarSlotMinutes: settings.calendarSlotMinutes,
    hideQueue: settings.hideQueue,
    smsOnAppointment: settings.smsOnAppointment,
    askBeforeSms: settings.askBeforeSms,
  };
};

const company: QueryResolvers['company'] = (_, __, context) => {
  const settings = clinicSettings(context.services.db, context.caller().companyId);
  return { id: settings.id, country: settings.country, taxPercent: settings.taxPercent };
};

const patientTags: QueryResolvers['patientTags'] = (_, __, context) => {
  return clinicStore(context.services.db).tags(context.caller().companyId);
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
  Query: { companySettings, company, patientTags, customFields, companyLists, priceLists },
};
