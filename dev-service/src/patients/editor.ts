import type { Clock } from '../clock.js';
import type { Db } from '../db/database.js';
import type { Caller } from '../access/caller.js';
import type { ViewScope } from '../access/viewScope.js';
import { serviceError } from '../errors.js';
import { changedFields, logChange, type ChangeAction } from '../changeLog/changeLog.js';
import { patientInScope, patientScope, visiblePatient } from './access.js';
import { publishPatientChanged, type PatientEventKind } from './events.js';
import { loadPatientRow, type PatientRecordRow } from './row.js';
import { patientSearchText } from './searchText.js';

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

/** Patient writes of the directory for one caller: each change goes to the row and to the change log together. */
export class PatientEditor {
  readonly scope: ViewScope;
  /** Patients changed so far, told to open records once the transaction has committed (`publishChanges`). */
  private readonly changed = new Map<string, PatientEventKind>();

  constructor(
    private readonly db: Db,
    private readonly clock: Clock,
    private readonly caller: Caller,
  ) {
    this.scope = patientScope(caller);
  }

  get userId(): string {
    return this.caller.userId;
  }

  get companyId(): string {
    return this.scope.companyId;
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
  update(row: PatientRecordRow, values: Partial<Record<EditableColumn, unknown>>, action: ChangeAction = 'UPDATE'): boolean {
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
      this.db
        .prepare('SELECT pt.tag_id AS id FROM patient_tags pt JOIN tags t ON t.id = pt.tag_id WHERE pt.patient_id = ? ORDER BY t.position, t.id')
        .all(patientId) as { id: string }[]
    ).map((tag) => tag.id);
  }

  /** Gives the patient exactly these tags (ids already checked); false when they were the same. */
  setTags(row: PatientRecordRow, tagIds: readonly string[]): boolean {
    const before = this.tagIds(row.id);
    const wanted = new Set(tagIds);
    if (before.length === wanted.size && before.every((id) => wanted.has(id))) return false;
    const remove = this.db.prepare('DELETE FROM patient_tags WHERE patient_id = ? AND tag_id = ?');
    const add = this.db.prepare('INSERT OR IGNORE INTO patient_tags (patient_id, tag_id) VALUES (?, ?)');
    for (const id of before) if (!wanted.has(id)) remove.run(row.id, id);
    for (const id of wanted) add.run(row.id, id);
    const now = this.clock.nowIso();
    this.db.prepare('UPDATE patients SET updated_at = ? WHERE id = ?').run(now, row.id);
    this.log(row.id, 'UPDATE', { tagIds: { from: before, to: this.tagIds(row.id) } }, now);
    if (!this.changed.has(row.id)) this.changed.set(row.id, 'UPDATED');
    return true;
  }

  /** The clinic's tag ids among these; VALIDATION naming the field when one is not the clinic's. */
  checkTags(tagIds: readonly string[], field: string): string[] {
    const known = this.db.prepare('SELECT 1 FROM tags WHERE id = ? AND company_id = ?');
    const unique = [...new Set(tagIds)];
    if (unique.some((id) => known.get(id, this.companyId) === undefined)) {
      throw serviceError('VALIDATION', { field, fields: [field] });
    }
    return unique;
  }

  /** The next free file number of the clinic (rows in the recycle bin keep theirs). */
  nextFileNumber(): number {
    const row = this.db.prepare('SELECT coalesce(MAX(file_number), 0) AS n FROM patients WHERE company_id = ?').get(this.companyId) as {
      n: number;
    };
    return row.n + 1;
  }

  /** Whether the patient has an appointment that is still to come. */
  hasUnfinishedAppointment(row: PatientRecordRow): boolean {
    // Until appointments have their own table, the next appointment the row records stands for them.
    return row.next_appointment_at !== null && Date.parse(row.next_appointment_at) > this.clock.now();
  }

  /** Tells open records about every patient changed; call after the transaction has committed. */
  publishChanges(services: Parameters<typeof publishPatientChanged>[0]): void {
    for (const [id, kind] of this.changed) publishPatientChanged(services, id, kind);
    this.changed.clear();
  }

  log(entityId: string, action: ChangeAction, changes: Record<string, { from: unknown; to: unknown }>, at = this.clock.nowIso(), entityType = 'Patient'): void {
    logChange(this.db, { companyId: this.companyId, entityType, entityId, action, changes, userId: this.userId, at });
  }

  private refreshSearchText(id: string): void {
    const row = this.db.prepare('SELECT * FROM patients WHERE id = ?').get(id) as PatientRecordRow;
    const text = patientSearchText({
      firstName: row.first_name,
      lastName: row.last_name,
      firstNameEn: row.first_name_en,
      lastNameEn: row.last_name_en,
      fileNumber: row.file_number,
      phone1: row.phone1,
      phone2: row.phone2,
    });
    this.db.prepare('UPDATE patients SET search_text = ? WHERE id = ?').run(text, id);
  }
}
