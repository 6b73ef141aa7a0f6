import type { RequestContext } from '../../context.js';
import type { PatientRecordRow } from '../patientRow.js';

// Patients' phone numbers are readable with VIEW_PATIENT_NUMBERS only; other callers get a mask in their place,
// which the form recognises and never sends back as a value.
export const MASKED = '•••';

const mayReadNumbers = new WeakMap<RequestContext, boolean>();

function readsNumbers(context: RequestContext): boolean {
  let allowed = mayReadNumbers.get(context);
  if (allowed === undefined) {
    const { userId } = context.viewer();
    allowed =
      context.services.db
        .prepare(
          `SELECT 1 FROM users u JOIN group_permissions g ON g.group_id = u.group_id
           WHERE u.id = ? AND g.permission = 'VIEW_PATIENT_NUMBERS'`,
        )
        .get(userId) !== undefined;
    mayReadNumbers.set(context, allowed);
  }
  return allowed;
}

const maskedText = (value: string | null, context: RequestContext) => (value === null || readsNumbers(context) ? value : MASKED);

function storedList(text: string): string[] {
  try {
    const list = JSON.parse(text) as unknown;
    return Array.isArray(list) ? list.filter((item): item is string => typeof item === 'string') : [];
  } catch {
    return [];
  }
}

export const maskedPatientFields = {
  phone1: (row: PatientRecordRow, _: unknown, context: RequestContext) => maskedText(row.phone1, context),
  phone2: (row: PatientRecordRow, _: unknown, context: RequestContext) => maskedText(row.phone2, context),
  emergencyPhones: (row: PatientRecordRow, _: unknown, context: RequestContext) => {
    const phones = storedList(row.emergency_phones);
    return readsNumbers(context) ? phones : phones.map(() => MASKED);
  },
};
