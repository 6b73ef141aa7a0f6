import { clinicSettings } from '../clinic/settings.js';
import type { Db } from '../db/database.js';

export interface PatientFormSettings {
  country: string | null;
  requiredFields: string[];
  allowTemporaryPatients: boolean;
}

/** Fields a clinic may require; the last names are never enforced even when listed. */
export const ENFORCEABLE_FIELDS: ReadonlySet<string> = new Set([
  'firstName', 'firstNameEn', 'title', 'gender', 'birthDate', 'maritalStatus', 'nationalId', 'idType', 'nationality',
  'job', 'phone1', 'phone2', 'email', 'address', 'country', 'state', 'emergencyName', 'emergencyPhones',
  'practitionerId', 'referralSourceId',
]);

export function loadPatientFormSettings(db: Db, companyId: string): PatientFormSettings {
  const settings = clinicSettings(db, companyId);
  return {
    country: settings.country,
    requiredFields: settings.requiredPatientFields.filter((name) => ENFORCEABLE_FIELDS.has(name)),
    allowTemporaryPatients: settings.allowTemporaryPatients,
  };
}

const isEmpty = (value: unknown) => value === null || value === undefined || value === '' || (Array.isArray(value) && value.length === 0);

/**
 * Required fields left empty. `record` is the patient as it will be stored (input field names); on update only the
 * fields the input touches are checked, so an old record missing a newly required field still saves. A birthday of
 * month and day fills the birth date.
 */
export function missingRequiredFields(required: string[], record: Record<string, unknown>, touched: ReadonlySet<string> | null): string[] {
  return required.filter((field) => {
    if (field === 'birthDate') {
      const touchedBirth = !touched || ['birthDate', 'birthMonth', 'birthDay'].some((name) => touched.has(name));
      return touchedBirth && isEmpty(record.birthDate) && (isEmpty(record.birthMonth) || isEmpty(record.birthDay));
    }
    return (!touched || touched.has(field)) && isEmpty(record[field]);
  });
}
