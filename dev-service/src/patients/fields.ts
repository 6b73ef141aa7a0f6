import { clinicToday } from '../clinic/calendar.js';
import { Temporal } from 'temporal-polyfill';
import type { RequestContext } from '../context.js';
import type { Resolvers } from '../generated/graphql.js';
import { loadPatientRow, patientDisplayName } from './row.js';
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

export const patientFieldResolvers: Pick<Resolvers, 'Patient'> = {
  Patient: {
    displayName: (row) => patientDisplayName(row),
    firstName: (row) => row.first_name,
    lastName: (row) => row.last_name,
    firstNameEn: (row) => row.first_name_en,
    lastNameEn: (row) => row.last_name_en,
    fileNumber: (row) => row.file_number,
    birthDate: (row) => row.birth_date,
    birthMonth: (row) => row.birth_month,
    birthDay: (row) => row.birth_day,
    age: (row, _, context) => ageOn(row.birth_date, clinicToday(context.services.db, context.services.clock, row.company_id)),
    maritalStatus: (row) => row.marital_status,
    nationalId: (row) => row.national_id,
    idType: (row) => row.id_type,
    phone1Valid: (row) => flag(row.phone1_valid),
    phone2Valid: (row) => flag(row.phone2_valid),
    emergencyName: (row) => row.emergency_name,
    emergencyPhones: (row) => parseJson<string[]>(row.emergency_phones, []),
    emergencyAddress: (row) => row.emergency_address,
    emergencyRelation: (row) => row.emergency_relation,
    taxPercent: (row) => row.tax_percent,
    referralSubSource: (row) => row.referral_sub_source,
    referralDetails: (row) => row.referral_details,
    customId: (row) => row.custom_id,
    referenceId: (row) => row.reference_id,
    customValues: (row) => parseJson<Record<string, unknown>>(row.custom_values, {}),
    isPending: (row) => flag(row.is_pending),
    isDisabled: (row) => flag(row.is_disabled),
    disabledAt: (row) => row.disabled_at,
    dueDate: (row) => row.due_date,
    dueNote: (row) => row.due_note,
    createdAt: (row) => row.created_at,
    updatedAt: (row) => row.updated_at ?? row.created_at,
    lastAppointmentAt: (row) => row.last_appointment_at,
    nextAppointmentAt: (row) => row.next_appointment_at,
    branch: (row) => ({ id: row.branch_id, name: row.branch_name }),
    practitioner: (row, _, context) => staffMember(context, row.practitioner_id),
    referredByUser: (row, _, context) => staffMember(context, row.referred_by_user_id),
    referralSource: (row, _, context) =>
      row.referral_source_id ? patientStore(context.services.db).referralSource(row.referral_source_id) : null,
    referredByPatient: (row, _, context) =>
      row.referred_by_patient_id ? loadPatientRow(context.services.db, row.referred_by_patient_id) : null,
    priceListId: (row) => row.price_list_id,
    priceList: (row, _, context) =>
      row.price_list_id ? patientStore(context.services.db).priceList(row.price_list_id) : null,
    tags: (row, _, context) =>
      patientStore(context.services.db).tags(row.id),
  },
};
