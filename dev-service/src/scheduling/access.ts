import type { Caller, Requirement } from '../access/caller.js';
import type { RequestContext } from '../context.js';
import { serviceError } from '../errors.js';
import type { AppointmentRecord } from './record.js';
import { appointmentStore } from './store.js';

/** What a caller may see of appointments: those of their branches, or only the ones they booked (in any branch). */
export interface AppointmentScope {
  branchIds: ReadonlySet<string>;
  createdBy: string | null;
}

/** FORBIDDEN without a view permission. */
export function appointmentScope(caller: Caller): AppointmentScope {
  if (caller.has('VIEW_APPOINTMENTS') || caller.has('VIEW_ADMIN_APPOINTMENTS')) return { branchIds: caller.branchIds, createdBy: null };
  if (caller.has('VIEW_CREATED_APPOINTMENTS')) return { branchIds: caller.branchIds, createdBy: caller.userId };
  throw serviceError('FORBIDDEN');
}

export function inScope(scope: AppointmentScope, appointment: Pick<AppointmentRecord, 'branchId' | 'createdBy'>): boolean {
  return scope.createdBy ? appointment.createdBy === scope.createdBy : scope.branchIds.has(appointment.branchId);
}

/** An appointment the caller may read, or NOT_FOUND (unknown, deleted or out of view). */
export function visibleAppointment(context: RequestContext, id: string, ...requirements: Requirement[]): AppointmentRecord {
  const caller = context.caller();
  caller.require(...requirements);
  const scope = appointmentScope(caller);
  const appointment = appointmentStore(context.services.db).byId(caller.companyId, id);
  if (!appointment || !inScope(scope, appointment)) throw serviceError('NOT_FOUND');
  return appointment;
}

/**
 * An appointment the caller may change: the requirements first (FORBIDDEN), then an appointment of one of the
 * caller's branches (NOT_FOUND otherwise). Writing does not need the view permission: a booking desk may change what
 * it may not list.
 */
export function writableAppointment(context: RequestContext, id: string, ...requirements: Requirement[]): AppointmentRecord {
  const caller = context.caller();
  caller.require(...requirements);
  const appointment = appointmentStore(context.services.db).byId(caller.companyId, id);
  if (!appointment || !caller.worksIn(appointment.branchId)) throw serviceError('NOT_FOUND');
  return appointment;
}
