import crypto from 'node:crypto';
import type { Caller } from '../access/caller.js';
import type { ViewScope } from '../access/viewScope.js';
import { changedFields, logChange, type ChangeAction, type FieldChange } from '../changeLog/changeLog.js';
import type { Services } from '../context.js';
import type { Db } from '../db/database.js';
import { serviceError } from '../errors.js';
import { EDIT_PATIENT, patientInScope, patientScope, visiblePatient } from './access.js';
import { INPUT_COLUMNS, JSON_FIELDS, patientSnapshot, type InputField } from './columns.js';
import { publishPatientChanged, type PatientEventKind } from './events.js';
import type { RawPatientInput } from './input.js';
import { PHONE_FIELDS, prepareWrite } from './preparedWrite.js';
import { loadPatientRow, type PatientRecordRow } from './row.js';
import { patientSearchText } from './searchText.js';
import { prepared } from '../db/statements.js';
import { appointmentStore } from '../scheduling/store.js';

/** The patient columns the directory changes. Column names come from this list only, never from a request. */
export type EditableColumn =
  | 'is_disabled'
  | 'disabled_at'
  | 'is_pending'
  | 'file_number'
  | 'practitioner_id'
  | 'due_date'
  | 'due_note'
  | 'deleted_at';

const EDITABLE: ReadonlySet<string> = new Set<EditableColumn>([
  'is_disabled', 'disabled_at', 'is_pending', 'file_number', 'practitioner_id', 'due_date', 'due_note', 'deleted_at',
]);

const FLAGS: ReadonlySet<string> = new Set(['is_disabled', 'is_pending']);

// The change log names fields as the contract does (isDisabled, dueDate…), flags as booleans.
const fieldName = (column: string) => column.replace(/_([a-z])/g, (_, letter: string) => letter.toUpperCase());
const logValue = (column: string, value: unknown) => (FLAGS.has(column) && value !== null ? value === 1 : value);

export const MAX_BULK_PATIENTS = 500;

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
  return (prepared(db, 'SELECT tag_id AS id FROM patient_tags WHERE patient_id = ? ORDER BY tag_id').all(patientId) as { id: string }[]).map(
    (row) => row.id,
  );
}

function replaceTags(db: Db, patientId: string, tagIds: string[]): void {
  prepared(db, 'DELETE FROM patient_tags WHERE patient_id = ?').run(patientId);
  const insert = prepared(db, 'INSERT INTO patient_tags (patient_id, tag_id) VALUES (?, ?)');
  for (const tagId of tagIds) insert.run(patientId, tagId);
}

/**
 * Every write of patient data for one caller and request: registering and editing details, column changes of the
 * directory, tags and the record's own actions. Each change goes to the row and to the change log in one
 * transaction, and open records are told once it has committed.
 */
export class PatientWriter {
  /** Patients changed so far, told to open records once the transaction has committed (`publishChanges`). */
  private readonly changed = new Map<string, PatientEventKind>();
  private seen: ViewScope | undefined;

  constructor(
    private readonly services: Pick<Services, 'db' | 'clock' | 'live'>,
    private readonly caller: Caller,
  ) {}

  private get db(): Db {
    return this.services.db;
  }

  private get clock() {
    return this.services.clock;
  }

  /** Which patients the caller may see; FORBIDDEN for a caller who may see none. */
  get scope(): ViewScope {
    return (this.seen ??= patientScope(this.caller));
  }

  get companyId(): string {
    return this.caller.companyId;
  }

  get userId(): string {
    return this.caller.userId;
  }

  create(input: RawPatientInput): PatientRecordRow {
    const { caller } = this;
    caller.require(['ADD_NEW_PATIENT', 'ADD_PATIENTS_DETAILS']);
    const { record, validity, tagIds } = prepareWrite(this.db, caller, input, 'create', null);
    const id = `patient-${crypto.randomUUID()}`;
    const at = this.clock.nowIso();
    this.db.transaction(() => {
      const fileNumber =
        input.temporary === true
          ? 0
          : (prepared(this.db, 'SELECT COALESCE(MAX(file_number), 0) + 1 AS next FROM patients WHERE company_id = ?').get(caller.companyId) as {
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

  updateDetails(id: string, input: RawPatientInput): PatientRecordRow {
    const { caller } = this;
    caller.require(EDIT_PATIENT);
    const before = visiblePatient(this.db, caller, id);
    const { record, touched, validity, tagIds } = prepareWrite(this.db, caller, input, 'update', before);
    const beforeSnapshot = { ...patientSnapshot(before), tagIds: tagsOf(this.db, id) };
    const afterSnapshot = { ...record, tagIds: tagIds ?? beforeSnapshot.tagIds };
    const changes = changedFields(beforeSnapshot, afterSnapshot);
    if (Object.keys(changes).length === 0) return before;
    const at = this.clock.nowIso();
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

  /** A patient the caller may see; NOT_FOUND otherwise. */
  one(id: string): PatientRecordRow {
    return visiblePatient(this.db, this.caller, id);
  }

  /** The patients among the ids that the caller may see (unknown, deleted or hidden ones are left out). */
  visible(ids: readonly string[]): PatientRecordRow[] {
    if (ids.length > MAX_BULK_PATIENTS) throw serviceError('VALIDATION', { field: 'patientIds', fields: ['patientIds'] });
    const rows: PatientRecordRow[] = [];
    for (const id of new Set(ids)) {
      const row = loadPatientRow(this.db, id);
      if (row && patientInScope(this.scope, row)) rows.push(row);
    }
    return rows;
  }

  /** Writes the columns that differ and logs them; false when nothing differed. */
  change(row: PatientRecordRow, values: Partial<Record<EditableColumn, unknown>>, action: ChangeAction = 'UPDATE'): boolean {
    const before: Record<string, unknown> = {};
    const after: Record<string, unknown> = {};
    const columns = Object.keys(values).filter((column) => {
      if (!EDITABLE.has(column)) throw new Error(`not an editable patient column: ${column}`);
      return (row as unknown as Record<string, unknown>)[column] !== values[column as EditableColumn];
    });
    if (columns.length === 0) return false;
    for (const column of columns) {
      before[fieldName(column)] = logValue(column, (row as unknown as Record<string, unknown>)[column]);
      after[fieldName(column)] = logValue(column, values[column as EditableColumn]);
    }
    const now = this.clock.nowIso();
    const assignments = columns.map((column) => `${column} = @${column}`).join(', ');
    const parameters = Object.fromEntries(columns.map((column) => [column, values[column as EditableColumn]]));
    this.db.prepare(`UPDATE patients SET ${assignments}, updated_at = @now WHERE id = @id`).run({ ...parameters, now, id: row.id });
    if ('file_number' in values) this.refreshSearchText(row.id);
    this.log(row.id, action, changedFields(before, after), now);
    this.changed.set(row.id, action === 'DELETE' ? 'DELETED' : 'UPDATED');
    return true;
  }

  tagIds(patientId: string): string[] {
    return (
      prepared(this.db, 'SELECT pt.tag_id AS id FROM patient_tags pt JOIN tags t ON t.id = pt.tag_id WHERE pt.patient_id = ? ORDER BY t.position, t.id')
        .all(patientId) as { id: string }[]
    ).map((tag) => tag.id);
  }

  /** Gives the patient exactly these tags (ids already checked); false when they were the same. */
  setTags(row: PatientRecordRow, tagIds: readonly string[]): boolean {
    const before = this.tagIds(row.id);
    const wanted = new Set(tagIds);
    if (before.length === wanted.size && before.every((id) => wanted.has(id))) return false;
    const remove = prepared(this.db, 'DELETE FROM patient_tags WHERE patient_id = ? AND tag_id = ?');
    const add = prepared(this.db, 'INSERT OR IGNORE INTO patient_tags (patient_id, tag_id) VALUES (?, ?)');
    for (const id of before) if (!wanted.has(id)) remove.run(row.id, id);
    for (const id of wanted) add.run(row.id, id);
    const now = this.clock.nowIso();
    prepared(this.db, 'UPDATE patients SET updated_at = ? WHERE id = ?').run(now, row.id);
    this.log(row.id, 'UPDATE', { tagIds: { from: before, to: this.tagIds(row.id) } }, now);
    if (!this.changed.has(row.id)) this.changed.set(row.id, 'UPDATED');
    return true;
  }

  /** The clinic's tag ids among these; VALIDATION naming the field when one is not the clinic's. */
  checkTags(tagIds: readonly string[], field: string): string[] {
    const known = prepared(this.db, 'SELECT 1 FROM tags WHERE id = ? AND company_id = ?');
    const unique = [...new Set(tagIds)];
    if (unique.some((id) => known.get(id, this.companyId) === undefined)) {
      throw serviceError('VALIDATION', { field, fields: [field] });
    }
    return unique;
  }

  /** The next free file number of the clinic (rows in the recycle bin keep theirs). */
  nextFileNumber(): number {
    const row = prepared(this.db, 'SELECT coalesce(MAX(file_number), 0) AS n FROM patients WHERE company_id = ?').get(this.companyId) as {
      n: number;
    };
    return row.n + 1;
  }

  /** Whether the patient has an appointment that has not ended and is not over yet. */
  hasUnfinishedAppointment(row: PatientRecordRow): boolean {
    return appointmentStore(this.db).hasUnfinished(row.id, this.clock.nowIso());
  }

  /**
   * Runs a write of the patient's own columns and its log entry in one transaction, then tells open records. For
   * changes whose log entry names fields other than the columns written (a status, the file number).
   */
  record(patient: PatientRecordRow, action: ChangeAction, changes: Record<string, FieldChange>, write: (at: string) => void): void {
    const at = this.clock.nowIso();
    this.db.transaction(() => {
      write(at);
      this.log(patient.id, action, changes, at);
    })();
    publishPatientChanged(this.services, patient.id, action === 'DELETE' ? 'DELETED' : 'UPDATED');
  }

  /** Disables or enables the patient from the record; the log names the state only. */
  setDisabled(patient: PatientRecordRow, value: boolean): void {
    this.record(patient, 'STATUS_CHANGE', { isDisabled: { from: !value, to: value } }, (at) => {
      prepared(this.db, 'UPDATE patients SET is_disabled = ?, disabled_at = ?, updated_at = ? WHERE id = ?').run(
        value ? 1 : 0, value ? at : null, at, patient.id,
      );
    });
  }

  /** Gives a temporary patient the clinic's next free file number, which the search then finds the patient by. */
  assignFileNumber(patient: PatientRecordRow): void {
    // Read inside the transaction so that two desks never get the same number (writes here are synchronous).
    this.record(patient, 'UPDATE', { fileNumber: { from: patient.file_number, to: this.nextFileNumber() } }, (at) => {
      prepared(this.db, 'UPDATE patients SET file_number = ?, updated_at = ? WHERE id = ?').run(this.nextFileNumber(), at, patient.id);
      this.refreshSearchText(patient.id);
    });
  }

  /** Moves the patient to the recycle bin. */
  moveToRecycleBin(patient: PatientRecordRow): void {
    this.record(patient, 'DELETE', { deletedAt: { from: null, to: this.clock.nowIso() } }, (at) => {
      prepared(this.db, 'UPDATE patients SET deleted_at = ?, updated_at = ? WHERE id = ? AND deleted_at IS NULL').run(at, at, patient.id);
    });
  }

  /** Tells open records about every patient changed; call after the transaction has committed. */
  publishChanges(): void {
    for (const [id, kind] of this.changed) publishPatientChanged(this.services, id, kind);
    this.changed.clear();
  }

  log(entityId: string, action: ChangeAction, changes: Record<string, { from: unknown; to: unknown }>, at = this.clock.nowIso(), entityType = 'Patient'): void {
    logChange(this.db, { companyId: this.companyId, entityType, entityId, action, changes, userId: this.userId, at });
  }

  private refreshSearchText(id: string): void {
    const row = prepared(this.db, 'SELECT * FROM patients WHERE id = ?').get(id) as PatientRecordRow;
    const text = patientSearchText({
      firstName: row.first_name,
      lastName: row.last_name,
      firstNameEn: row.first_name_en,
      lastNameEn: row.last_name_en,
      fileNumber: row.file_number,
      phone1: row.phone1,
      phone2: row.phone2,
    });
    prepared(this.db, 'UPDATE patients SET search_text = ? WHERE id = ?').run(text, id);
  }
}
