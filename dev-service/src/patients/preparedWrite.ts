import type { Caller } from '../access/caller.js';
import { checkCustomValues, loadCustomFields } from '../clinic/customFields.js';
import type { Db } from '../db/database.js';
import { serviceError } from '../errors.js';
import { patientSnapshot, type InputField } from './columns.js';
import { birthProblem, checkPatientInput, type CleanPatientInput, type PatientInputMode, type RawPatientInput } from './input.js';
import { storedPhone } from './phoneNumber.js';
import { loadPatientFormSettings, missingRequiredFields } from './requiredFields.js';
import type { PatientRecordRow } from './row.js';
import { prepared } from '../db/statements.js';

// The checks of a patient's details as typed in the form, before anything is written.

const MASK = '•';
export const PHONE_FIELDS = ['phone1', 'phone2'] as const;

const isMasked = (value: unknown) => typeof value === 'string' && value.includes(MASK);

/**
 * Masked values are what the caller was shown instead of the stored one; sending one back means "unchanged", so it
 * is dropped before anything is checked and never overwrites the stored value.
 */
function withoutMaskedValues(input: RawPatientInput): RawPatientInput {
  const kept = { ...input };
  for (const field of PHONE_FIELDS) if (isMasked(kept[field])) delete kept[field];
  if (Array.isArray(kept.emergencyPhones) && kept.emergencyPhones.some(isMasked)) delete kept.emergencyPhones;
  return kept;
}

function invalid(fields: string[]): never {
  throw serviceError('VALIDATION', { field: fields[0], fields });
}

/** Ids the input refers to that do not name a record of the caller's clinic it may use. */
function unknownReferences(db: Db, caller: Caller, values: CleanPatientInput, patientId: string | null): string[] {
  const found = (sql: string, ...params: unknown[]) => prepared(db, sql).get(...params) !== undefined;
  const checks: Record<string, (id: string) => boolean> = {
    branchId: (id) => caller.branchIds.has(id),
    practitionerId: (id) => found('SELECT 1 FROM users WHERE id = ? AND company_id = ? AND is_doctor = 1', id, caller.companyId),
    referredByUserId: (id) => found('SELECT 1 FROM users WHERE id = ? AND company_id = ?', id, caller.companyId),
    referralSourceId: (id) =>
      found("SELECT 1 FROM company_lists WHERE id = ? AND company_id = ? AND kind = 'REFERRAL_SOURCE'", id, caller.companyId),
    referredByPatientId: (id) =>
      id !== patientId && found('SELECT 1 FROM patients WHERE id = ? AND company_id = ? AND deleted_at IS NULL', id, caller.companyId),
    priceListId: (id) => found('SELECT 1 FROM price_lists WHERE id = ? AND company_id = ?', id, caller.companyId),
    tagIds: (ids) => (ids as unknown as string[]).every((tag) => found('SELECT 1 FROM tags WHERE id = ? AND company_id = ?', tag, caller.companyId)),
  };
  return Object.entries(checks)
    .filter(([field, exists]) => values[field] !== null && values[field] !== undefined && !exists(values[field] as string))
    .map(([field]) => field);
}

/** Applies the stored forms: phones as E.164 where they read, birth month and day copied from a full birth date. */
function storedValues(values: CleanPatientInput, country: string | null): { values: CleanPatientInput; validity: Record<string, boolean> } {
  const stored = { ...values };
  const validity: Record<string, boolean> = {};
  for (const field of PHONE_FIELDS) {
    if (!(field in stored)) continue;
    if (stored[field] === null) {
      validity[field] = true;
    } else {
      const phone = storedPhone(stored[field] as string, country);
      stored[field] = phone.phone;
      validity[field] = phone.valid;
    }
  }
  if (Array.isArray(stored.emergencyPhones)) {
    stored.emergencyPhones = (stored.emergencyPhones as string[]).map((phone) => storedPhone(phone, country).phone);
  }
  if (typeof stored.birthDate === 'string') {
    stored.birthMonth = Number(stored.birthDate.slice(5, 7));
    stored.birthDay = Number(stored.birthDate.slice(8, 10));
  } else if (stored.birthDate === null && !('birthMonth' in stored) && !('birthDay' in stored)) {
    // Clearing the date clears the month and day copied from it.
    stored.birthMonth = null;
    stored.birthDay = null;
  }
  return { values: stored, validity };
}

export interface PreparedWrite {
  record: Record<InputField, unknown>;
  touched: Set<string>;
  validity: Record<string, boolean>;
  tagIds: string[] | null;
}

/** Every check of a write, all field problems reported together; the record as it will be stored. */
export function prepareWrite(db: Db, caller: Caller, raw: RawPatientInput, mode: PatientInputMode, before: PatientRecordRow | null): PreparedWrite {
  const settings = loadPatientFormSettings(db, caller.companyId);
  const input = withoutMaskedValues(raw);
  if (mode === 'create' && input.temporary === true && !settings.allowTemporaryPatients) {
    throw serviceError('VALIDATION', { reason: 'TEMPORARY_PATIENTS_DISABLED', field: 'temporary', fields: ['temporary'] });
  }
  const checked = checkPatientInput(input, mode);
  const problems = [...checked.invalid];
  const { temporary: _temporary, tagIds, ...fields } = checked.values;
  problems.push(...unknownReferences(db, caller, checked.values, before?.id ?? null).filter((field) => !problems.includes(field)));

  const { values, validity } = storedValues(fields, settings.country);
  const touched = new Set(Object.keys(values));
  const record = { ...(before ? patientSnapshot(before) : {}), ...values } as Record<InputField, unknown>;
  const birthTouched = ['birthDate', 'birthMonth', 'birthDay'].some((field) => touched.has(field));
  if (mode === 'update' && birthTouched && !problems.some((field) => field.startsWith('birth')) && birthProblem(record)) {
    problems.push('birthDay');
  }
  for (const field of missingRequiredFields(settings.requiredFields, record, mode === 'update' ? touched : null)) {
    if (!problems.includes(field)) problems.push(field);
  }
  if (problems.length > 0) invalid(problems);

  if (mode === 'create' || touched.has('customValues')) {
    const custom = checkCustomValues(loadCustomFields(db, caller.companyId, 'PATIENT'), record.customValues as Record<string, unknown>, true);
    if ('problemFieldId' in custom) {
      throw serviceError('VALIDATION', { field: 'customValues', fields: ['customValues'], customFieldId: custom.problemFieldId });
    }
    record.customValues = custom.values;
  }

  if (touched.has('customId') && record.customId !== (before?.custom_id ?? null)) {
    caller.require('EDIT_PATIENT_ID');
    const holder = prepared(db, 'SELECT id FROM patients WHERE company_id = ? AND custom_id = ? AND id IS NOT ?')
      .get(caller.companyId, record.customId, before?.id ?? null);
    if (record.customId !== null && holder) throw serviceError('CONFLICT', { field: 'customId', fields: ['customId'] });
  }
  return { record, touched, validity, tagIds: (tagIds as string[] | undefined) ?? (mode === 'create' ? [] : null) };
}
