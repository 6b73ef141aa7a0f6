import type { Db } from '../db/database.js';
import type { StaffMember } from './chartAccess.js';
import { prepared } from '../db/statements.js';
import type { ToothEffect } from '../generated/graphql.js';

// Findings: conditions seen on a patient's teeth, stored one per tooth, read with their catalogue condition.

export interface FindingRow {
  id: string;
  company_id: string;
  patient_id: string;
  tooth: number | null;
  parts: string;
  condition_id: string;
  batch_id: string;
  notes: string | null;
  doctor_id: string | null;
  appointment_id: string | null;
  recorded_at: string;
  resolved_at: string | null;
  resolved_by_operation_id: string | null;
  created_by: string | null;
  condition_group_id: string;
  condition_name: string;
  condition_name_ar: string | null;
  condition_code: string | null;
  condition_color: string | null;
  condition_icon_key: string | null;
  condition_effect: ToothEffect;
}

const FINDING_SELECT = `SELECT f.*, c.group_id AS condition_group_id, c.name AS condition_name, c.name_ar AS condition_name_ar,
  c.code AS condition_code, c.color AS condition_color, c.icon_key AS condition_icon_key, c.tooth_effect AS condition_effect
  FROM findings f JOIN conditions c ON c.id = f.condition_id`;

export function loadFinding(db: Db, companyId: string, id: string): FindingRow | undefined {
  return prepared(db, `${FINDING_SELECT} WHERE f.id = ? AND f.company_id = ?`).get(id, companyId) as FindingRow | undefined;
}

/** The findings on the chart: unresolved ones, in recording order. */
export function unresolvedFindings(db: Db, patientId: string): FindingRow[] {
  return prepared(db, `${FINDING_SELECT} WHERE f.patient_id = ? AND f.resolved_at IS NULL ORDER BY f.recorded_at, f.rowid`)
    .all(patientId) as FindingRow[];
}

/** Every finding on one tooth, resolved ones too, newest first. */
export function toothFindings(db: Db, patientId: string, tooth: number): FindingRow[] {
  return prepared(db, `${FINDING_SELECT} WHERE f.patient_id = ? AND f.tooth = ? ORDER BY f.recorded_at DESC, f.rowid DESC`)
    .all(patientId, tooth) as FindingRow[];
}

export interface NewFinding {
  id: string;
  companyId: string;
  patientId: string;
  tooth: number;
  parts: string[];
  conditionId: string;
  batchId: string;
  notes: string | null;
  doctorId: string;
  appointmentId: string | null;
  recordedAt: string;
  createdBy: string;
}

export function insertFinding(db: Db, finding: NewFinding): void {
  prepared(db, `INSERT INTO findings (id, company_id, patient_id, tooth, parts, condition_id, batch_id, notes, doctor_id, appointment_id,
       recorded_at, created_by)
     VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)`).run(
    finding.id, finding.companyId, finding.patientId, finding.tooth, JSON.stringify(finding.parts), finding.conditionId,
    finding.batchId, finding.notes, finding.doctorId, finding.appointmentId, finding.recordedAt, finding.createdBy,
  );
}

/** The editable fields of a finding as stored. */
export interface FindingFields {
  conditionId: string;
  parts: string[];
  notes: string | null;
  doctorId: string | null;
  appointmentId: string | null;
}

export function findingFields(row: FindingRow): FindingFields {
  return {
    conditionId: row.condition_id,
    parts: JSON.parse(row.parts) as string[],
    notes: row.notes,
    doctorId: row.doctor_id,
    appointmentId: row.appointment_id,
  };
}

export function writeFindingFields(db: Db, id: string, fields: FindingFields): void {
  prepared(db, 'UPDATE findings SET condition_id = ?, parts = ?, notes = ?, doctor_id = ?, appointment_id = ? WHERE id = ?').run(
    fields.conditionId, JSON.stringify(fields.parts), fields.notes, fields.doctorId, fields.appointmentId, id,
  );
}

export function setFindingResolved(db: Db, id: string, resolvedAt: string | null): void {
  prepared(db, 'UPDATE findings SET resolved_at = ?, resolved_by_operation_id = NULL WHERE id = ?').run(resolvedAt, id);
}

export function deleteFindingRow(db: Db, id: string): void {
  prepared(db, 'DELETE FROM findings WHERE id = ?').run(id);
}

type Staff = (id: string | null) => StaffMember | null;

function condition(row: FindingRow) {
  return {
    id: row.condition_id,
    groupId: row.condition_group_id,
    name: row.condition_name,
    nameAr: row.condition_name_ar,
    code: row.condition_code,
    color: row.condition_color,
    iconKey: row.condition_icon_key,
    toothEffect: row.condition_effect,
  };
}

/** A finding as the tooth history and the finding writes answer it. */
export function findingView(row: FindingRow, staff: Staff) {
  return {
    id: row.id,
    patientId: row.patient_id,
    tooth: row.tooth,
    parts: JSON.parse(row.parts) as string[],
    batchId: row.batch_id,
    notes: row.notes,
    recordedAt: row.recorded_at,
    resolvedAt: row.resolved_at,
    resolvedByOperationId: row.resolved_by_operation_id,
    conditionId: row.condition_id,
    doctorId: row.doctor_id,
    appointmentId: row.appointment_id,
    condition: condition(row),
    doctor: staff(row.doctor_id),
  };
}

/** A finding as the chart draws it. */
export function findingMark(row: FindingRow, staff: Staff) {
  return {
    id: row.id,
    tooth: row.tooth,
    parts: JSON.parse(row.parts) as string[],
    toothEffect: row.condition_effect,
    conditionId: row.condition_id,
    conditionCode: row.condition_code,
    conditionName: row.condition_name,
    conditionNameAr: row.condition_name_ar,
    color: row.condition_color,
    iconKey: row.condition_icon_key,
    batchId: row.batch_id,
    notes: row.notes,
    recordedAt: row.recorded_at,
    accessible: true,
    doctor: staff(row.doctor_id),
  };
}
