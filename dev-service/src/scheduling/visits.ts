import type { Db } from '../db/database.js';
import { prepared } from '../db/statements.js';
import { INACTIVE_SQL } from './store.js';

/**
 * Sets the patient's last visit (the latest start before now) and next visit (the earliest start from now) from the
 * appointments that still stand (not deleted, not cancelled, no-show or rejected), as the directory shows and sorts
 * them. Call inside the write's transaction.
 */
export function refreshPatientVisits(db: Db, patientId: string | null, now: string): void {
  if (!patientId) return;
  prepared(
    db,
    `UPDATE patients SET
       last_appointment_at = (SELECT MAX(starts_at) FROM appointments
         WHERE patient_id = @patientId AND deleted_at IS NULL AND status NOT IN ${INACTIVE_SQL} AND starts_at < @now),
       next_appointment_at = (SELECT MIN(starts_at) FROM appointments
         WHERE patient_id = @patientId AND deleted_at IS NULL AND status NOT IN ${INACTIVE_SQL} AND starts_at >= @now)
     WHERE id = @patientId`,
  ).run({ patientId, now });
}
