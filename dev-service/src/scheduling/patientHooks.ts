import { logChange } from '../changeLog/changeLog.js';
import type { Services } from '../context.js';
import type { Db } from '../db/database.js';
import { prepared } from '../db/statements.js';
import { recordOf, type AppointmentRecord, type AppointmentRow } from './record.js';
import { publishAppointmentChanged } from './events.js';
import { refreshPatientVisits } from './visits.js';

// What the patients domain asks of appointments: the directory's visit columns follow them, a merge hands them to
// the surviving patient, and the record's timeline lists them.

/** Gives the source patient's appointments to the target, logging each; call inside the merge's transaction. */
export function reassignAppointments(db: Db, by: { companyId: string; userId: string; at: string }, sourceId: string, targetId: string): AppointmentRecord[] {
  const rows = prepared<[string, string], AppointmentRow>(
    db,
    'SELECT * FROM appointments WHERE company_id = ? AND patient_id = ? AND deleted_at IS NULL',
  ).all(by.companyId, sourceId);
  const move = prepared(db, 'UPDATE appointments SET patient_id = ?, updated_at = ? WHERE id = ?');
  for (const row of rows) {
    move.run(targetId, by.at, row.id);
    logChange(db, {
      companyId: by.companyId, entityType: 'Appointment', entityId: row.id, action: 'UPDATE',
      changes: { patientId: { from: sourceId, to: targetId } }, userId: by.userId, at: by.at,
    });
  }
  refreshPatientVisits(db, targetId, by.at);
  return rows.map((row) => recordOf({ ...row, patient_id: targetId, updated_at: by.at }));
}

/** Tells the branches' open calendars that these appointments changed; after the commit. */
export function publishAppointmentsChanged(services: Pick<Services, 'live'>, appointments: AppointmentRecord[]): void {
  for (const appointment of appointments) publishAppointmentChanged(services, 'UPDATED', appointment, []);
}

/** A patient's appointments as timeline entries: the visit's time, its doctor, its type and status. */
export function appointmentTimelineEntries(db: Db, patientId: string) {
  return prepared<[string], { id: string; starts_at: string; status: string; doctor_id: string; doctor_name: string; type_name: string | null; title: string | null }>(
    db,
    `SELECT a.id, a.starts_at, a.status, a.doctor_id, u.name AS doctor_name, t.value AS type_name, a.title
     FROM appointments a JOIN users u ON u.id = a.doctor_id LEFT JOIN company_lists t ON t.id = a.type_id
     WHERE a.patient_id = ? AND a.deleted_at IS NULL`,
  ).all(patientId).map((row) => ({
    kind: 'APPOINTMENT' as const,
    id: row.id,
    occurredAt: row.starts_at,
    actor: { id: row.doctor_id, name: row.doctor_name },
    title: row.type_name ?? row.title,
    titleAr: row.type_name ?? row.title,
    tooth: null,
    status: row.status,
    amountMinor: null,
  }));
}
