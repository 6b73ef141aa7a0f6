import type { Db } from '../db/database.js';
import { perDatabase } from '../db/perDatabase.js';
import { prepared } from '../db/statements.js';
import { readWeeklyHours, type WeeklyHours } from './weeklyHours.js';

export interface RoomRow {
  id: string;
  name: string;
  order: number;
  color: string | null;
  isDisabled: boolean;
}

export interface HolidayRow {
  id: string;
  name: string;
  startsOn: string;
  endsOn: string;
}

export interface TimeOffRow {
  id: string;
  startsAt: string;
  endsAt: string;
  note: string | null;
}

export interface DoctorRow {
  user: { id: string; name: string; color: string | null };
  /** Null: the doctor works whenever the branch is open. */
  workingHours: WeeklyHours | null;
  defaultAppointmentMinutes: number | null;
}

export interface BranchHours {
  id: string;
  companyId: string;
  firstDayOfWeek: number;
  openingHours: WeeklyHours;
  breaks: WeeklyHours;
}

/** What shapes a branch's calendar: its hours, holidays, rooms, doctors and their time off, as stored. */
class CalendarStore {
  constructor(private readonly db: Db) {}

  branch(branchId: string): BranchHours | null {
    const row = prepared<[string], { id: string; company_id: string; first_day_of_week: number; opening_hours: string; breaks: string }>(
      this.db,
      'SELECT id, company_id, first_day_of_week, opening_hours, breaks FROM branches WHERE id = ?',
    ).get(branchId);
    if (!row) return null;
    return {
      id: row.id,
      companyId: row.company_id,
      firstDayOfWeek: row.first_day_of_week >= 0 && row.first_day_of_week <= 6 ? row.first_day_of_week : 0,
      openingHours: readWeeklyHours(row.opening_hours),
      breaks: readWeeklyHours(row.breaks),
    };
  }

  /** Holidays with a day between the two dates (both included), by first day. */
  holidays(branchId: string, fromDay: string, toDay: string): HolidayRow[] {
    return prepared<[string, string, string], HolidayRow>(
      this.db,
      `SELECT id, name, starts_on AS startsOn, ends_on AS endsOn FROM branch_holidays
       WHERE branch_id = ? AND deleted_at IS NULL AND starts_on <= ? AND ends_on >= ? ORDER BY starts_on, id`,
    ).all(branchId, toDay, fromDay);
  }

  /** Every room of the branch, disabled ones included, by order. */
  rooms(branchId: string): RoomRow[] {
    return prepared<[string], Omit<RoomRow, 'isDisabled'> & { isDisabled: number }>(
      this.db,
      `SELECT id, name, position AS "order", color, is_disabled AS isDisabled FROM rooms
       WHERE branch_id = ? AND deleted_at IS NULL ORDER BY position, id`,
    ).all(branchId).map((row) => ({ ...row, isDisabled: row.isDisabled === 1 }));
  }

  room(roomId: string): (RoomRow & { branchId: string }) | null {
    const row = prepared<[string], Omit<RoomRow, 'isDisabled'> & { isDisabled: number; branchId: string }>(
      this.db,
      `SELECT id, name, position AS "order", color, is_disabled AS isDisabled, branch_id AS branchId FROM rooms
       WHERE id = ? AND deleted_at IS NULL`,
    ).get(roomId);
    return row ? { ...row, isDisabled: row.isDisabled === 1 } : null;
  }

  /** Enabled doctors who work at the branch (and had joined the clinic before `until`), by name, with their hours. */
  doctors(branchId: string, until = '9999-12-31T23:59:59.999Z'): DoctorRow[] {
    return prepared<[string, string], { id: string; name: string; color: string | null; working_hours: string | null; default_minutes: number | null }>(
      this.db,
      `SELECT u.id, u.name, u.color, h.working_hours, h.default_minutes
       FROM users u JOIN user_branches ub ON ub.user_id = u.id
       LEFT JOIN doctor_branch_hours h ON h.user_id = u.id AND h.branch_id = ub.branch_id
       WHERE ub.branch_id = ? AND u.is_doctor = 1 AND u.disabled = 0 AND u.created_at < ?
       ORDER BY u.name COLLATE NOCASE, u.id`,
    ).all(branchId, until).map((row) => ({
      user: { id: row.id, name: row.name, color: row.color },
      workingHours: row.working_hours === null ? null : readWeeklyHours(row.working_hours),
      defaultAppointmentMinutes: row.default_minutes !== null && row.default_minutes > 0 ? row.default_minutes : null,
    }));
  }

  /** Enabled staff of the branch who are not doctors, by name. */
  assistants(branchId: string): { id: string; name: string; color: null }[] {
    return prepared<[string], { id: string; name: string; color: null }>(
      this.db,
      `SELECT u.id, u.name, NULL AS color FROM users u JOIN user_branches ub ON ub.user_id = u.id
       WHERE ub.branch_id = ? AND u.is_doctor = 0 AND u.disabled = 0
       ORDER BY u.name COLLATE NOCASE, u.id`,
    ).all(branchId);
  }

  /** The doctor's time off that overlaps [from, to), by start. */
  timeOff(userId: string, from: string, to: string): TimeOffRow[] {
    return prepared<[string, string, string], TimeOffRow>(
      this.db,
      `SELECT id, starts_at AS startsAt, ends_at AS endsAt, note FROM time_offs
       WHERE user_id = ? AND deleted_at IS NULL AND starts_at < ? AND ends_at > ? ORDER BY starts_at, id`,
    ).all(userId, to, from);
  }
}

export const calendarStore = perDatabase((db) => new CalendarStore(db));
