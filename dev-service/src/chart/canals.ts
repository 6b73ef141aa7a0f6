import type { Db } from '../db/database.js';
import type { StaffMember } from './chartAccess.js';
import type { CanalMeasurement } from './chartInput.js';
import { prepared } from '../db/statements.js';

// Canal records: the working lengths measured on a tooth's canals at one visit.

export interface CanalRecordRow {
  id: string;
  company_id: string;
  patient_id: string;
  tooth: number;
  canals: string;
  reference_points: string | null;
  doctor_id: string | null;
  appointment_id: string | null;
  recorded_at: string;
  created_by: string | null;
}

export function loadCanalRecord(db: Db, companyId: string, id: string): CanalRecordRow | undefined {
  return prepared(db, 'SELECT * FROM canal_records WHERE id = ? AND company_id = ?').get(id, companyId) as CanalRecordRow | undefined;
}

/** A patient's canal records, of one tooth or all, newest first. */
export function patientCanalRecords(db: Db, patientId: string, tooth: number | null): CanalRecordRow[] {
  return prepared(db, `SELECT * FROM canal_records WHERE patient_id = @patientId AND (@tooth IS NULL OR tooth = @tooth)
       ORDER BY recorded_at DESC, rowid DESC`)
    .all({ patientId, tooth }) as CanalRecordRow[];
}

export function insertCanalRecord(db: Db, row: CanalRecordRow): void {
  prepared(db, `INSERT INTO canal_records (id, company_id, patient_id, tooth, canals, reference_points, doctor_id, appointment_id,
       recorded_at, created_by)
     VALUES (@id, @company_id, @patient_id, @tooth, @canals, @reference_points, @doctor_id, @appointment_id, @recorded_at,
       @created_by)`).run(row);
}

/** The fields a canal record's edit may change, as stored. */
export interface CanalRecordFields {
  canals: CanalMeasurement[];
  referencePoints: string | null;
  doctorId: string | null;
  appointmentId: string | null;
}

export function canalRecordFields(row: CanalRecordRow): CanalRecordFields {
  return {
    canals: JSON.parse(row.canals) as CanalMeasurement[],
    referencePoints: row.reference_points,
    doctorId: row.doctor_id,
    appointmentId: row.appointment_id,
  };
}

export function writeCanalRecordFields(db: Db, id: string, fields: CanalRecordFields): void {
  prepared(db, 'UPDATE canal_records SET canals = ?, reference_points = ?, doctor_id = ?, appointment_id = ? WHERE id = ?').run(
    JSON.stringify(fields.canals), fields.referencePoints, fields.doctorId, fields.appointmentId, id,
  );
}

export function deleteCanalRecordRow(db: Db, id: string): void {
  prepared(db, 'DELETE FROM canal_records WHERE id = ?').run(id);
}

export function canalRecordView(row: CanalRecordRow, staff: (id: string | null) => StaffMember | null) {
  return {
    id: row.id,
    patientId: row.patient_id,
    tooth: row.tooth,
    recordedAt: row.recorded_at,
    referencePoints: row.reference_points,
    doctorId: row.doctor_id,
    appointmentId: row.appointment_id,
    canals: JSON.parse(row.canals) as CanalMeasurement[],
    doctor: staff(row.doctor_id),
  };
}
