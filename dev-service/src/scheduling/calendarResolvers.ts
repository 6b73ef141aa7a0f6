import { clinicDay, parseInstant } from '../clinic/calendar.js';
import { clinicSettings } from '../clinic/settings.js';
import { serviceError } from '../errors.js';
import type { QueryResolvers } from '../generated/graphql.js';
import { calendarStore } from './calendarStore.js';

/** The longest range a calendar question may span. */
export const MAX_CALENDAR_RANGE_MS = 366 * 24 * 60 * 60 * 1000;

/**
 * A [from, to) range of ISO instants from a request, checked (at most `maxMs` long); VALIDATION names the failing
 * end.
 */
export function instantRange(fromText: string, toText: string, maxMs = MAX_CALENDAR_RANGE_MS): { from: string; to: string } {
  const from = parseInstant(fromText);
  const to = parseInstant(toText);
  if (from === null) throw serviceError('VALIDATION', { field: 'from', fields: ['from'] });
  if (to === null || to <= from || Date.parse(to) - Date.parse(from) > maxMs) {
    throw serviceError('VALIDATION', { field: 'to', fields: ['to'] });
  }
  return { from, to };
}

/**
 * A branch's calendar for one of the caller's branches; a branch out of reach answers as an unknown one. Doctors who
 * joined the clinic after the range are not on it.
 */
export const branchCalendar: QueryResolvers['branchCalendar'] = (_, args, context) => {
  const { db } = context.services;
  const caller = context.caller();
  const { from, to } = instantRange(args.from, args.to);
  if (!caller.worksIn(args.branchId)) throw serviceError('NOT_FOUND');
  const store = calendarStore(db);
  const branch = store.branch(args.branchId);
  if (!branch || branch.companyId !== caller.companyId) throw serviceError('NOT_FOUND');
  const settings = clinicSettings(db, caller.companyId);
  const firstDay = clinicDay(settings.timeZone, Date.parse(from)).toString();
  const lastDay = clinicDay(settings.timeZone, Date.parse(to) - 1).toString();
  return {
    branchId: branch.id,
    timeZone: settings.timeZone,
    slotMinutes: settings.calendarSlotMinutes,
    firstDayOfWeek: branch.firstDayOfWeek,
    openingHours: branch.openingHours,
    breaks: branch.breaks,
    holidays: store.holidays(branch.id, firstDay, lastDay),
    rooms: store.rooms(branch.id),
    doctors: store.doctors(branch.id, to).map((doctor) => ({ ...doctor, timeOff: store.timeOff(doctor.user.id, from, to) })),
    assistants: store.assistants(branch.id),
  };
};
