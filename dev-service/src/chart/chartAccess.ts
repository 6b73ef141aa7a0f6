import type { Caller } from '../access/caller.js';
import { requireDeleteAllowed } from '../clinic/settings.js';
import type { Db } from '../db/database.js';
import { invalid } from './chartInput.js';
import { prepared } from '../db/statements.js';

/** A delete needs its permission and the clinic's allowDelete (DELETE_DISABLED when it is off). */
export function requireDelete(db: Db, caller: Caller, permission: string): void {
  caller.require(permission);
  requireDeleteAllowed(db, caller.companyId);
}

/**
 * The doctor a record is written for: the caller when none is named (null or left out), else a doctor of the
 * caller's clinic who is not disabled (VALIDATION on doctorId otherwise).
 */
export function recordDoctor(db: Db, caller: Caller, doctorId: string | null | undefined): string {
  if (doctorId === null || doctorId === undefined || doctorId === caller.userId) return caller.userId;
  const doctor = prepared(db, 'SELECT 1 FROM users WHERE id = ? AND company_id = ? AND is_doctor = 1 AND disabled = 0')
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
  const query = prepared(db, 'SELECT id, name FROM users WHERE id = ?');
  return (id) => {
    if (!id) return null;
    if (!seen.has(id)) seen.set(id, (query.get(id) as StaffMember | undefined) ?? null);
    return seen.get(id) ?? null;
  };
}
