import type { RequestContext } from '../context.js';
import type { PatientResolvers } from '../generated/graphql.js';

// Patients' phone numbers are readable with VIEW_PATIENT_NUMBERS only; other callers get a mask in their place,
// which the form recognises and never sends back as a value.
export const MASKED = '•••';

const readsNumbers = (context: RequestContext) => context.caller().has('VIEW_PATIENT_NUMBERS');

const maskedText = (value: string | null, context: RequestContext) => (value === null || readsNumbers(context) ? value : MASKED);

function storedList(text: string): string[] {
  try {
    const list = JSON.parse(text) as unknown;
    return Array.isArray(list) ? list.filter((item): item is string => typeof item === 'string') : [];
  } catch {
    return [];
  }
}

export const maskedPatientFields: PatientResolvers = {
  phone1: (row, _, context) => maskedText(row.phone1, context),
  phone2: (row, _, context) => maskedText(row.phone2, context),
  emergencyPhones: (row, _, context) => {
    const phones = storedList(row.emergency_phones);
    return readsNumbers(context) ? phones : phones.map(() => MASKED);
  },
};
