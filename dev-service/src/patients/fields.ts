import { clinicToday } from '../clinic/calendar.js';
import { Temporal } from 'temporal-polyfill';
import type { RequestContext } from '../context.js';
import { loadPatientRow, patientDisplayName, type PatientRecordRow } from './row.js';
import { patientStore } from './store.js';

// How a stored patient row answers the fields of the GraphQL Patient type. Resolvers of every patient query return
// the row itself (`PatientRecordRow`); the fields below turn it into the contract's shape.

const flag = (value: number) => value === 1;

function parseJson<T>(text: string, fallback: T): T {
  try {
    return JSON.parse(text) as T;
  } catch {
    return fallback;
  }
}

function staffMember(context: RequestContext, id: string | null) {
  return id ? patientStore(context.services.db).staffMember(id) : null;
}

/** Whole years from the birth date to today in the clinic's time zone. */
export function ageOn(birthDate: string | null, today: Temporal.PlainDate): number | null {
  if (!birthDate) return null;
  try {
    const born = Temporal.PlainDate.from(birthDate);
    if (Temporal.PlainDate.compare(born, today) > 0) return 0;
    return born.until(today, { largestUnit: 'years' }).years;
  } catch {
    return null;
  }
}

export const patientFieldResolvers = {
  Patient: {
    displayName: (row: PatientRecordRow) => patientDisplayName(row),
    firstName: (row: PatientRecordRow) => row.first_name,
    lastName: (row: PatientRecordRow) => row.last_name,
    firstNameEn: (row: PatientRecordRow) => row.first_name_en,
    lastNameEn: (row: PatientRecordRow) => row.last_name_en,
    fileNumber: (row: PatientRecordRow) => row.file_number,
    birthDate: (row: PatientRecordRow) => row.birth_date,
    birthMonth: (row: PatientRecordRow) => row.birth_month,
    birthDay: (row: PatientRecordRow) => row.birth_day,
    age: (row: PatientRecordRow, _: unknown, context: RequestContext) => ageOn(row.birth_date, clinicToday(context.services.db, context.services.clock, row.company_id)),
    maritalStatus: (row: PatientRecordRow) => row.marital_status,
    nationalId: (row: PatientRecordRow) => row.national_id,
    idType: (row: PatientRecordRow) => row.id_type,
    phone1Valid: (row: PatientRecordRow) => flag(row.phone1_valid),
    phone2Valid: (row: PatientRecordRow) => flag(row.phone2_valid),
    emergencyName: (row: PatientRecordRow) => row.emergency_name,
    emergencyPhones: (row: PatientRecordRow) => parseJson<string[]>(row.emergency_phones, []),
    emergencyAddress: (row: PatientRecordRow) => row.emergency_address,
    emergencyRelation: (row: PatientRecordRow) => row.emergency_relation,
    taxPercent: (row: PatientRecordRow) => row.tax_percent,
    referralSubSource: (row: PatientRecordRow) => row.referral_sub_source,
    referralDetails: (row: PatientRecordRow) => row.referral_details,
    customId: (row: PatientRecordRow) => row.custom_id,
    referenceId: (row: PatientRecordRow) => row.reference_id,
    customValues: (row: PatientRecordRow) => parseJson<Record<string, unknown>>(row.custom_values, {}),
    isPending: (row: PatientRecordRow) => flag(row.is_pending),
    isDisabled: (row: PatientRecordRow) => flag(row.is_disabled),
    disabledAt: (row: PatientRecordRow) => row.disabled_at,
    dueDate: (row: PatientRecordRow) => row.due_date,
    dueNote: (row: PatientRecordRow) => row.due_note,
    createdAt: (row: PatientRecordRow) => row.created_at,
    updatedAt: (row: PatientRecordRow) => row.updated_at ?? row.created_at,
    lastAppointmentAt: (row: PatientRecordRow) => row.last_appointment_at,
    nextAppointmentAt: (row: PatientRecordRow) => row.next_appointment_at,
    branch: (row: PatientRecordRow) => ({ id: row.branch_id, name: row.branch_name }),
    practitioner: (row: PatientRecordRow, _: unknown, context: RequestContext) => staffMember(context, row.practitioner_id),
    referredByUser: (row: PatientRecordRow, _: unknown, context: RequestContext) => staffMember(context, row.referred_by_user_id),
    referralSource: (row: PatientRecordRow, _: unknown, context: RequestContext) =>
      row.referral_source_id ? patientStore(context.services.db).referralSource(row.referral_source_id) : null,
    referredByPatient: (row: PatientRecordRow, _: unknown, context: RequestContext) =>
      row.referred_by_patient_id ? loadPatientRow(context.services.db, row.referred_by_patient_id) : null,
    priceListId: (row: PatientRecordRow) => row.price_list_id,
    priceList: (row: PatientRecordRow, _: unknown, context: RequestContext) =>
      row.price_list_id ? patientStore(context.services.db).priceList(row.price_list_id) : null,
    tags: (row: PatientRecordRow, _: unknown, context: RequestContext) =>
      patientStore(context.services.db).tags(row.id),
  },
};
