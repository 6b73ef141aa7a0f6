import type { PatientRecordRow } from './row.js';

/** A stored patient row with the columns this module adds. */
export type PatientFormRow = PatientRecordRow & { lat?: number | null; lng?: number | null };

type StoredColumn = keyof PatientFormRow;

// The stored column of each input field that maps to one column. JSON columns hold lists and maps as text.
export const INPUT_COLUMNS = {
  branchId: 'branch_id',
  firstName: 'first_name',
  lastName: 'last_name',
  firstNameEn: 'first_name_en',
  lastNameEn: 'last_name_en',
  title: 'title',
  gender: 'gender',
  birthDate: 'birth_date',
  birthMonth: 'birth_month',
  birthDay: 'birth_day',
  maritalStatus: 'marital_status',
  nationalId: 'national_id',
  idType: 'id_type',
  nationality: 'nationality',
  job: 'job',
  phone1: 'phone1',
  phone2: 'phone2',
  email: 'email',
  address: 'address',
  country: 'country',
  state: 'state',
  language: 'language',
  emergencyName: 'emergency_name',
  emergencyPhones: 'emergency_phones',
  emergencyAddress: 'emergency_address',
  emergencyRelation: 'emergency_relation',
  practitionerId: 'practitioner_id',
  referralSourceId: 'referral_source_id',
  referredByUserId: 'referred_by_user_id',
  referredByPatientId: 'referred_by_patient_id',
  referralSubSource: 'referral_sub_source',
  referralDetails: 'referral_details',
  taxPercent: 'tax_percent',
  customId: 'custom_id',
  referenceId: 'reference_id',
  priceListId: 'price_list_id',
  customValues: 'custom_values',
  lat: 'lat',
  lng: 'lng',
} as const satisfies Record<string, StoredColumn>;

export type InputField = keyof typeof INPUT_COLUMNS;

export const JSON_FIELDS: ReadonlySet<InputField> = new Set(['emergencyPhones', 'customValues']);

/** A patient's stored values by input field name, JSON decoded: what the change log compares. */
export function patientSnapshot(row: PatientFormRow): Record<InputField, unknown> {
  const snapshot = {} as Record<InputField, unknown>;
  for (const [field, column] of Object.entries(INPUT_COLUMNS) as [InputField, StoredColumn][]) {
    const value = row[column] ?? null;
    snapshot[field] = JSON_FIELDS.has(field) ? JSON.parse(value as string) : value;
  }
  return snapshot;
}
