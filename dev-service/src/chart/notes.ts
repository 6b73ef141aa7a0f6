import type { Db } from '../db/database.js';
import type { StaffMember } from './chartAccess.js';
import { prepared } from '../db/statements.js';

// Notes on a patient's tooth (or the whole patient) and the clinic's note templates.

export interface NoteRow {
  id: string;
  company_id: string;
  patient_id: string;
  tooth: number | null;
  body: string;
  url: string | null;
  starred: number;
  doctor_id: string | null;
  appointment_id: string | null;
  operation_id: string | null;
  created_by: string | null;
  created_at: string;
}

export function loadNote(db: Db, companyId: string, id: string): NoteRow | undefined {
  return prepared(db, 'SELECT * FROM tooth_notes WHERE id = ? AND company_id = ?').get(id, companyId) as NoteRow | undefined;
}

/** The notes on one tooth, newest first. */
export function toothNotes(db: Db, patientId: string, tooth: number): NoteRow[] {
  return prepared(db, 'SELECT * FROM tooth_notes WHERE patient_id = ? AND tooth = ? ORDER BY created_at DESC, rowid DESC')
    .all(patientId, tooth) as NoteRow[];
}

export function insertNote(db: Db, row: NoteRow): void {
  prepared(db, `INSERT INTO tooth_notes (id, company_id, patient_id, tooth, body, url, starred, doctor_id, appointment_id, operation_id,
       created_by, created_at)
     VALUES (@id, @company_id, @patient_id, @tooth, @body, @url, @starred, @doctor_id, @appointment_id, @operation_id,
       @created_by, @created_at)`).run(row);
}

/** The fields a note's edit may change, as stored. */
export interface NoteFields {
  body: string;
  url: string | null;
  starred: boolean;
  doctorId: string | null;
  appointmentId: string | null;
}

export function noteFields(row: NoteRow): NoteFields {
  return { body: row.body, url: row.url, starred: row.starred === 1, doctorId: row.doctor_id, appointmentId: row.appointment_id };
}

export function writeNoteFields(db: Db, id: string, fields: NoteFields): void {
  prepared(db, 'UPDATE tooth_notes SET body = ?, url = ?, starred = ?, doctor_id = ?, appointment_id = ? WHERE id = ?').run(
    fields.body, fields.url, fields.starred ? 1 : 0, fields.doctorId, fields.appointmentId, id,
  );
}

export function deleteNoteRow(db: Db, id: string): void {
  prepared(db, 'DELETE FROM tooth_notes WHERE id = ?').run(id);
}

export function noteView(row: NoteRow, staff: (id: string | null) => StaffMember | null) {
  return {
    id: row.id,
    patientId: row.patient_id,
    tooth: row.tooth,
    body: row.body,
    url: row.url,
    starred: row.starred === 1,
    createdAt: row.created_at,
    doctorId: row.doctor_id,
    appointmentId: row.appointment_id,
    operationId: row.operation_id,
    doctor: staff(row.doctor_id),
  };
}

export function noteTemplateGroups(db: Db, companyId: string) {
  const groups = prepared(db, 'SELECT id, name FROM note_template_groups WHERE company_id = ? ORDER BY position, id')
    .all(companyId) as { id: string; name: string }[];
  const templates = prepared(db, `SELECT t.id, t.group_id AS groupId, t.name, t.body FROM note_templates t
       JOIN note_template_groups g ON g.id = t.group_id WHERE g.company_id = ? ORDER BY t.position, t.id`)
    .all(companyId) as { id: string; groupId: string; name: string; body: string }[];
  return groups.map((group) => ({
    ...group,
    templates: templates.filter((template) => template.groupId === group.id).map(({ id, name, body }) => ({ id, name, body })),
  }));
}
