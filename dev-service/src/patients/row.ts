import type { Db } from '../db/database.js';
import { prepared } from '../db/statements.js';
import type { IdType, MaritalStatus } from '../generated/graphql.js';

/** A patients row as stored, with its branch name. JSON columns are still text here. */
export interface PatientRecordRow {
  id: string;
  company_id: string;
  branch_id: string;
  branch_name: string;
  title: string | null;
  first_name: string | null;
  last_name: string | null;
  first_name_en: string | null;
  last_name_en: string | null;
  file_number: number;
  gender: 'MALE' | 'FEMALE' | null;
  birth_date: string | null;
  birth_month: number | null;
  birth_day: number | null;
  marital_status: MaritalStatus | null;
  national_id: string | null;
  id_type: IdType | null;
  nationality: string | null;
  job: string | null;
  phone1: string | null;
  phone1_valid: number;
  phone2: string | null;
  phone2_valid: number;
  email: string | null;
  address: string | null;
  country: string | null;
  state: string | null;
  emergency_name: string | null;
  emergency_phones: string;
  emergency_address: string | null;
  emergency_relation: string | null;
  tax_percent: string | null;
  referral_sub_source: string | null;
  referral_details: string | null;
  custom_id: string | null;
  reference_id: string | null;
  language: string | null;
  custom_values: string;
  is_pending: number;
  is_disabled: number;
  disabled_at: string | null;
  due_date: string | null;
  due_note: string | null;
  created_at: string;
  updated_at: string | null;
  last_appointment_at: string | null;
  next_appointment_at: string | null;
  practitioner_id: string | null;
  referral_source_id: string | null;
  referred_by_user_id: string | null;
  referred_by_patient_id: string | null;
  price_list_id: string | null;
  created_by: string | null;
  deleted_at: string | null;
  search_text: string;
}

/** Selects whole patient rows with their branch name; add a WHERE over the alias `p`. */
export const PATIENT_ROW_SELECT = 'SELECT p.*, b.name AS branch_name FROM patients p JOIN branches b ON b.id = p.branch_id';

/** A patient that is not in the recycle bin, by id; null when there is none. */
export function loadPatientRow(db: Db, id: string): PatientRecordRow | null {
  const row = prepared(db, `${PATIENT_ROW_SELECT} WHERE p.id = ? AND p.deleted_at IS NULL`).get(id) as
    | PatientRecordRow
    | undefined;
  return row ?? null;
}

/** A patient by id whether or not it is in the recycle bin (a merge or an invoice still names it); null when unknown. */
export function loadAnyPatientRow(db: Db, id: string): PatientRecordRow | null {
  return prepared<[string], PatientRecordRow>(db, `${PATIENT_ROW_SELECT} WHERE p.id = ?`).get(id) ?? null;
}

const joinName = (first: string | null, last: string | null) => [first, last].map((part) => part?.trim() ?? '').filter(Boolean).join(' ');

/** The server's one-line name: the Arabic-script name when there is one, else the English name. */
export function patientDisplayName(row: Pick<PatientRecordRow, 'first_name' | 'last_name' | 'first_name_en' | 'last_name_en'>): string {
  return joinName(row.first_name, row.last_name) || joinName(row.first_name_en, row.last_name_en);
}
