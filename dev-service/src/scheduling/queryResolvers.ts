import { serviceError } from '../errors.js';
import type { QueryResolvers } from '../generated/graphql.js';
import { pageRequest, MAX_PAGE_SIZE } from '../lists/paging.js';
import { loadPatientRow } from '../patients/row.js';
import { appointmentScope, visibleAppointment } from './access.js';
import { instantRange } from './calendarResolvers.js';
import { bookingConflicts } from './conflictCheck.js';
import { checkPlacement } from './input.js';
import { linkedRecords } from './linked.js';
import { BOOK_PERMISSIONS, EDIT_PERMISSIONS } from './statuses.js';
import { appointmentStore } from './store.js';
import { schedulingSettings } from './settings.js';

/** Without a page the calendar gets this many appointments at most; the total tells it when there were more. */
export const UNPAGED_LIMIT = 1000;

const appointments: QueryResolvers['appointments'] = (_, { filter, page }, context) => {
  const caller = context.caller();
  const scope = appointmentScope(caller);
  // A calendar asks for at most a year; a patient's own list may span any range.
  const { from, to } = instantRange(filter.from, filter.to, filter.branchId ? undefined : Number.POSITIVE_INFINITY);
  const paging = page ? pageRequest(page) : { page: 1, pageSize: UNPAGED_LIMIT, offset: 0 };
  // A branch's calendar, or a patient's appointments across the branches the caller sees (any, for what they booked).
  let branchIds: string[] | null = scope.createdBy ? null : [...caller.branchIds];
  if (filter.branchId) {
    caller.requireBranch(filter.branchId);
    branchIds = [filter.branchId];
  } else if (filter.patientId) {
    const patient = loadPatientRow(context.services.db, filter.patientId);
    if (!patient || patient.company_id !== caller.companyId) throw serviceError('NOT_FOUND');
  } else {
    throw serviceError('VALIDATION', { field: 'branchId', fields: ['branchId'] });
  }
  const { items, total } = appointmentStore(context.services.db).list({
    companyId: caller.companyId,
    from,
    to,
    branchIds,
    patientId: filter.patientId ?? null,
    doctorId: filter.doctorId ?? null,
    statuses: filter.statuses ?? [],
    createdBy: scope.createdBy,
    limit: paging.pageSize,
    offset: paging.offset,
  });
  return { items, total, page: paging.page, pageSize: paging.pageSize };
};

const appointment: QueryResolvers['appointment'] = (_, { id }, context) => visibleAppointment(context, id);

const appointmentConflicts: QueryResolvers['appointmentConflicts'] = (_, args, context) => {
  const caller = context.caller();
  caller.require([...BOOK_PERMISSIONS, ...EDIT_PERMISSIONS]);
  caller.requireBranch(args.input.branchId);
  // Asked while the form is being filled in: only the doctor, room and times need to be right.
  const placement = checkPlacement(context.services.db, caller, args.input);
  return bookingConflicts(context.services.db, schedulingSettings(context).timeZone, placement.branchId, placement, args.appointmentId ?? null);
};

const repeatedAppointments: QueryResolvers['repeatedAppointments'] = (_, { filter, page }, context) => {
  const paging = pageRequest(page ?? { page: 1, pageSize: MAX_PAGE_SIZE });
  const one = visibleAppointment(context, filter.appointmentId);
  const all = one.seriesId ? appointmentStore(context.services.db).series(one.seriesId) : [one];
  return { items: all.slice(paging.offset, paging.offset + paging.pageSize), total: all.length, page: paging.page, pageSize: paging.pageSize };
};

const appointmentLinked: QueryResolvers['appointmentLinked'] = (_, { id }, context) => {
  const one = visibleAppointment(context, id);
  return { appointmentId: one.id, records: linkedRecords(context.services.db, one.id) };
};

const hasSmsCredits: QueryResolvers['hasSmsCredits'] = (_, __, context) => schedulingSettings(context).smsCredits > 0;
const smsCredits: QueryResolvers['smsCredits'] = (_, __, context) => schedulingSettings(context).smsCredits;

export const appointmentQueryResolvers = {
  appointments, appointment, appointmentConflicts, repeatedAppointments, appointmentLinked, hasSmsCredits, smsCredits,
} satisfies QueryResolvers;
