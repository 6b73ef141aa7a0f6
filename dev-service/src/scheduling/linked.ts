import type { Db } from '../db/database.js';
import { prepared } from '../db/statements.js';

export interface LinkedRecord {
  id: string;
  kind: 'FINDING' | 'NOTE' | 'CANAL';
  tooth: number | null;
  recordedAt: string;
}

/** The chart records made at a visit (findings, tooth notes, canal records), newest first. */
export function linkedRecords(db: Db, appointmentId: string): LinkedRecord[] {
  return prepared<[string, string, string], LinkedRecord>(
    db,
    `SELECT id, 'FINDING' AS kind, tooth, recorded_at AS recordedAt FROM findings WHERE appointment_id = ?
     UNION ALL SELECT id, 'NOTE', tooth, created_at FROM tooth_notes WHERE appointment_id = ?
     UNION ALL SELECT id, 'CANAL', tooth, recorded_at FROM canal_records WHERE appointment_id = ?
     ORDER BY recordedAt DESC, id`,
  ).all(appointmentId, appointmentId, appointmentId);
}
