import crypto from 'node:crypto';
import type { Caller } from '../access/caller.js';
import type { Services } from '../context.js';
import type { Db } from '../db/database.js';
import { serviceError } from '../errors.js';
import { changedFields, logChange } from '../changeLog/changeLog.js';
import { EDIT_PATIENT, visiblePatient } from './access.js';
import { loadPatientRow, type PatientRecordRow } from './row.js';
import { publishPatientChanged } from './events.js';
import { patientSearchText } from './searchText.js';
import { loadPatientFormSettings, missingRequiredFields } from './requiredFields.js';
import { checkCustomValues, loadCustomFields } from '../clinic/customFields.js';
import { birthProblem, checkPatientInput, type CleanPatientInput, type PatientInputMode, type RawPatientInput } from './input.js';
import { INPUT_COLUMNS, JSON_FIELDS, patientSnapshot, type InputField } from './columns.js';
import { storedPhone } from './phoneNumber.js';

const MASK = '•';
const PHONE_FIELDS = ['phone1', 'phone2'] as const;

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
  const found = (sql: string, ...params: unknown[]) => db.prepare(sql).get(...params) !== undefined;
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

interface PreparedWrite {
  record: Record<InputField, unknown>;
  touched: Set<string>;
  validity: Record<string, boolean>;
  tagIds: string[] | null;
}

/** Every check of a write, all field problems reported together; the record as it will be stored. */
function prepareWrite(db: Db, caller: Caller, raw: RawPatientInput, mode: PatientInputMode, before: PatientRecordRow | null): PreparedWrite {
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
    const holder = db
      .prepare('SELECT id FROM patients WHERE company_id = ? AND custom_id = ? AND id IS NOT ?')
      .get(caller.companyId, record.customId, before?.id ?? null);
    if (record.customId !== null && holder) throw serviceError('CONFLICT', { field: 'customId', fields: ['customId'] });
  }
  return { record, touched, validity, tagIds: (tagIds as string[] | undefined) ?? (mode === 'create' ? [] : null) };
}

const columnValue = (field: InputField, value: unknown) => (JSON_FIELDS.has(field) ? JSON.stringify(value) : value);

function searchText(record: Record<InputField, unknown>, fileNumber: number): string {
  return patientSearchText({
    firstName: record.firstName as string | null,
    lastName: record.lastName as string | null,
    firstNameEn: record.firstNameEn as string | null,
    lastNameEn: record.lastNameEn as string | null,
    fileNumber,
    phone1: record.phone1 as string | null,
  });
}

function tagsOf(db: Db, patientId: string): string[] {
  return (db.prepare('SELECT tag_id AS id FROM patient_tags WHERE patient_id = ? ORDER BY tag_id').all(patientId) as { id: string }[]).map(
    (row) => row.id,
  );
}

function replaceTags(db: Db, patientId: string, tagIds: string[]): void {
  db.prepare('DELETE FROM patient_tags WHERE patient_id = ?').run(patientId);
  const insert = db.prepare('INSERT INTO patient_tags (patient_id, tag_id) VALUES (?, ?)');
  for (const tagId of tagIds) insert.run(patientId, tagId);
}

/**
 * Creating and changing patients: every rule of the patient input, one change-log entry per write, and the change
 * told to open records once it has committed.
 */
export class PatientWriter {
  constructor(
    private readonly db: Db,
    private readonly now: () => string,
    private readonly services: Pick<Services, 'live'>,
  ) {}

  create(caller: Caller, input: RawPatientInput): PatientRecordRow {
    caller.require(['ADD_NEW_PATIENT', 'ADD_PATIENTS_DETAILS']);
    const { record, validity, tagIds } = prepareWrite(this.db, caller, input, 'create', null);
    const id = `patient-${crypto.randomUUID()}`;
    const at = this.now();
    this.db.transaction(() => {
      const fileNumber =
        input.temporary === true
          ? 0
          : (this.db.prepare('SELECT COALESCE(MAX(file_number), 0) + 1 AS next FROM patients WHERE company_id = ?').get(caller.companyId) as {
              next: number;
            }).next;
      const fields = Object.keys(INPUT_COLUMNS) as InputField[];
      const columns = [...fields.map((field) => INPUT_COLUMNS[field]), 'id', 'company_id', 'file_number', 'phone1_valid', 'phone2_valid',
        'search_text', 'created_by', 'created_at', 'updated_at'];
      const params = [
        ...fields.map((field) => columnValue(field, record[field])),
        id, caller.companyId, fileNumber, validity.phone1 === false ? 0 : 1, validity.phone2 === false ? 0 : 1,
        searchText(record, fileNumber), caller.userId, at, at,
      ];
      this.db.prepare(`INSERT INTO patients (${columns.join(', ')}) VALUES (${columns.map(() => '?').join(', ')})`).run(...params);
      replaceTags(this.db, id, tagIds ?? []);
      const after = { ...record, fileNumber, ...(tagIds?.length ? { tagIds } : {}) };
      logChange(this.db, {
        companyId: caller.companyId, entityType: 'Patient', entityId: id, action: 'CREATE',
        changes: changedFields({}, after), userId: caller.userId, at,
      });
    })();
    publishPatientChanged(this.services, id, 'CREATED');
    return loadPatientRow(this.db, id)!;
  }

  update(caller: Caller, id: string, input: RawPatientInput): PatientRecordRow {
    caller.require(EDIT_PATIENT);
    const before = visiblePatient(this.db, caller, id);
    const { record, touched, validity, tagIds } = prepareWrite(this.db, caller, input, 'update', before);
    const beforeSnapshot = { ...patientSnapshot(before), tagIds: tagsOf(this.db, id) };
    const afterSnapshot = { ...record, tagIds: tagIds ?? beforeSnapshot.tagIds };
    const changes = changedFields(beforeSnapshot, afterSnapshot);
    if (Object.keys(changes).length === 0) return before;
    const at = this.now();
    this.db.transaction(() => {
      const fields = (Object.keys(INPUT_COLUMNS) as InputField[]).filter((field) => touched.has(field));
      const sets = [...fields.map((field) => `${INPUT_COLUMNS[field]} = ?`), 'search_text = ?', 'updated_at = ?'];
      const params = [...fields.map((field) => columnValue(field, record[field])), searchText(record, before.file_number), at];
      for (const field of PHONE_FIELDS) {
        if (field in validity) {
          sets.push(`${field}_valid = ?`);
          params.push(validity[field] ? 1 : 0);
        }
      }
      this.db.prepare(`UPDATE patients SET ${sets.join(', ')} WHERE id = ?`).run(...params, id);
      if (tagIds) replaceTags(this.db, id, tagIds);
      logChange(this.db, { companyId: caller.companyId, entityType: 'Patient', entityId: id, action: 'UPDATE', changes, userId: caller.userId, at });
    })();
    publishPatientChanged(this.services, id);
    return loadPatientRow(this.db, id)!;
  }
}
