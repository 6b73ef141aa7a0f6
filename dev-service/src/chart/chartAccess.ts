import type { RequestContext } from '../context.js';
import type { Db } from '../db/database.js';
import { serviceError } from '../errors.js';
import { callerAccess } from '../live/access.js';
import { visiblePatient } from '../patients/patientAccess.js';
import type { PatientRecordRow } from '../patients/patientRow.js';
import { invalid } from './chartInput.js';

/** Who is calling, with the clinic and permissions read fresh for the request. */
export interface ChartCaller {
  db: Db;
  userId: string;
  companyId: string;
  permissions: Set<string>;
}

export function chartCaller(context: RequestContext): ChartCaller {
  const { db } = context.services;
  const { userId } = context.viewer();
  const access = callerAccess(db, userId);
  return { db, userId, companyId: access.companyId, permissions: access.permissions };
}

/** FORBIDDEN unless the caller holds one of the permissions. */
export function requireAny(caller: ChartCaller, ...anyOf: string[]): void {
  if (!anyOf.some((name) => caller.permissions.has(name))) throw serviceError('FORBIDDEN');
}

/** A delete needs its permission and the clinic's allowDelete (DELETE_DISABLED when it is off). */
export function requireDelete(caller: ChartCaller, permission: string): void {
  requireAny(caller, permission);
  const company = caller.db.prepare('SELECT allow_delete AS allowDelete FROM companies WHERE id = ?').get(caller.companyId) as
    | { allowDelete: number }
    | undefined;
  if (company?.allowDelete !== 1) throw serviceError('DELETE_DISABLED');
}

/** The patient when the caller may see them, else NOT_FOUND. */
export function chartPatient(caller: ChartCaller, patientId: string): PatientRecordRow {
  return visiblePatient(caller.db, caller.userId, patientId);
}

/**
 * The doctor a record is written for: the caller when none is named (null or left out), else a doctor of the
 * caller's clinic who is not disabled (VALIDATION on doctorId otherwise).
 */
export function recordDoctor(caller: ChartCaller, doctorId: string | null | undefined): string {
  if (doctorId === null || doctorId === undefined || doctorId === caller.userId) return caller.userId;
  const doctor = caller.db
    .prepare('SELECT 1 FROM users WHERE id = ? AND company_id = ? AND is_doctor = 1 AND disabled = 0')
    .get(doctorId, caller.companyId);
  if (!doctor) throw invalid('doctorId');
  return doctorId;
}

export interface StaffMember {
  id: string;
  name: string;
}

/** Staff members by id, looked up once each. */
export function staffLookup(db: Db): (id: string | null) => StaffMember | null {
  const seen = new Map<string, StaffMember | null>();
  const query = db.prepare('SELECT id, name FROM users WHERE id = ?');
  return (id) => {
    if (!id) return null;
    if (!seen.has(id)) seen.set(id, (query.get(id) as StaffMember | undefined) ?? null);
    return seen.get(id) ?? null;
  };
}
