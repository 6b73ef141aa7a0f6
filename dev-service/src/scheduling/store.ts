import type { Db } from '../db/database.js';
import { perDatabase } from '../db/perDatabase.js';
import { prepared } from '../db/statements.js';
import { recordOf, type AppointmentRecord, type AppointmentRow } from './record.js';
import type { BookedTime } from './conflicts.js';

/** The statuses that free an appointment's time, as SQL. */
export const INACTIVE_SQL = "('CANCELED', 'NOSHOW', 'REJECTED')";
/** The statuses that end an appointment, as SQL. */
export const TERMINAL_SQL = "('COMPLETED', 'CANCELED', 'NOSHOW', 'REJECTED', 'EXISTING')";

export interface AppointmentQuery {
  companyId: string;
  from: string;
  to: string;
  /** Null: any branch of the clinic. */
  branchIds: string[] | null;
  patientId: string | null;
  doctorId: string | null;
  statuses: string[];
  /** Only the appointments this user booked. */
  createdBy: string | null;
  limit: number;
  offset: number;
}

/** Reading appointments: one by id, the lists of the calendar and the record, and the times a booking must avoid. */
class AppointmentStore {
  constructor(private readonly db: Db) {}

  /** A live (not deleted) appointment of the clinic. */
  byId(companyId: string, id: string): AppointmentRecord | null {
    const row = prepared<[string, string], AppointmentRow>(
      this.db,
      'SELECT * FROM appointments WHERE id = ? AND company_id = ? AND deleted_at IS NULL',
    ).get(id, companyId);
    return row ? recordOf(row) : null;
  }

  /** Appointments starting in [from, to), oldest first, with the total before paging. */
  list(query: AppointmentQuery): { items: AppointmentRecord[]; total: number } {
    const where = ['company_id = @companyId', 'deleted_at IS NULL', 'starts_at >= @from', 'starts_at < @to'];
    const parameters: Record<string, unknown> = { companyId: query.companyId, from: query.from, to: query.to };
    if (query.branchIds) {
      where.push(`branch_id IN (${query.branchIds.map((_, index) => `@branch${index}`).join(', ') || 'NULL'})`);
      query.branchIds.forEach((id, index) => (parameters[`branch${index}`] = id));
    }
    if (query.patientId) {
      where.push('patient_id = @patientId');
      parameters.patientId = query.patientId;
    }
    if (query.doctorId) {
      where.push('doctor_id = @doctorId');
      parameters.doctorId = query.doctorId;
    }
    if (query.statuses.length > 0) {
      where.push(`status IN (${query.statuses.map((_, index) => `@status${index}`).join(', ')})`);
      query.statuses.forEach((status, index) => (parameters[`status${index}`] = status));
    }
    if (query.createdBy) {
      where.push('created_by = @createdBy');
      parameters.createdBy = query.createdBy;
    }
    const sql = where.join(' AND ');
    const total = (this.db.prepare(`SELECT COUNT(*) AS n FROM appointments WHERE ${sql}`).get(parameters) as { n: number }).n;
    const rows = this.db
      .prepare(`SELECT * FROM appointments WHERE ${sql} ORDER BY starts_at, id LIMIT @limit OFFSET @offset`)
      .all({ ...parameters, limit: query.limit, offset: query.offset }) as AppointmentRow[];
    return { items: rows.map(recordOf), total };
  }

  /** The appointments of a series, by start. */
  series(seriesId: string): AppointmentRecord[] {
    return prepared<[string], AppointmentRow>(
      this.db,
      'SELECT * FROM appointments WHERE series_id = ? AND deleted_at IS NULL ORDER BY starts_at, id',
    ).all(seriesId).map(recordOf);
  }

  /**
   * Appointments that still hold their time and overlap [from, to) with the doctor or in the room, leaving one
   * appointment (the one being changed) out.
   */
  holdingTime(doctorId: string, roomId: string | null, from: string, to: string, exceptId: string | null): BookedTime[] {
    return prepared<[string, string | null, string, string, string], BookedTime>(
      this.db,
      `SELECT id, doctor_id AS doctorId, room_id AS roomId, starts_at AS startsAt, ends_at AS endsAt FROM appointments
       WHERE (doctor_id = ? OR room_id = ?) AND starts_at < ? AND ends_at > ? AND id <> ?
         AND deleted_at IS NULL AND status NOT IN ${INACTIVE_SQL}
       ORDER BY starts_at, id`,
    ).all(doctorId, roomId, to, from, exceptId ?? '');
  }

  assistants(appointmentId: string): { id: string; name: string; color: null }[] {
    return prepared<[string], { id: string; name: string; color: null }>(
      this.db,
      `SELECT u.id, u.name, NULL AS color FROM appointment_assistants a JOIN users u ON u.id = a.user_id
       WHERE a.appointment_id = ? ORDER BY a.position`,
    ).all(appointmentId);
  }

  /** Whether the patient has an appointment that is not over and has not ended (a terminal status). */
  hasUnfinished(patientId: string, now: string): boolean {
    return (
      prepared<[string, string], { n: number }>(
        this.db,
        `SELECT COUNT(*) AS n FROM appointments
         WHERE patient_id = ? AND deleted_at IS NULL AND status NOT IN ${TERMINAL_SQL} AND ends_at > ?`,
      ).get(patientId, now)!.n > 0
    );
  }
}

export const appointmentStore = perDatabase((db) => new AppointmentStore(db));
