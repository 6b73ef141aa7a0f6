import { requireDeleteAllowed } from '../clinic/settings.js';
import { clinicStore } from '../clinic/store.js';
import type { RequestContext } from '../context.js';
import { serviceError } from '../errors.js';
import type { MutationResolvers } from '../generated/graphql.js';
import { writableAppointment } from './access.js';
import { bookingConflicts, refuseConflicts, requireOverrideAllowed } from './conflictCheck.js';
import { editableFields } from './fields.js';
import { checkEdit, checkNewAppointment, isStorable, type AppointmentFields, type NewAppointment } from './input.js';
import type { AppointmentRecord } from './record.js';
import { expandSeries } from './series.js';
import {
  allowedNextStatuses, BOOK_PERMISSIONS, DELETE_PERMISSIONS, EDIT_PERMISSIONS, STATUS_STAMPS, statusPermissions, TERMINAL_STATUSES,
} from './statuses.js';
import { schedulingSettings } from './settings.js';
import { AppointmentWriter } from './writer.js';

/** A booking checked whole, expanded into its series and held against the calendar. */
function prepareBooking(context: RequestContext, input: Record<string, unknown>, override: boolean): NewAppointment[] {
  const caller = context.caller();
  caller.requireBranch(input.branchId as string);
  const settings = schedulingSettings(context);
  const booking = checkNewAppointment(context.services.db, caller, input, settings.initialAppointmentStatus);
  const occurrences = expandSeries(booking.startsAt, booking.endsAt, booking.repeat, settings.timeZone);
  if (occurrences === 'SERIES_TOO_LONG') throw serviceError('VALIDATION', { field: 'repeat', fields: ['repeat'], reason: 'SERIES_TOO_LONG' });
  if (occurrences === 'INVALID') throw serviceError('VALIDATION', { field: 'repeat', fields: ['repeat'] });
  const series = occurrences.map((times) => ({ ...booking, ...times }));
  const conflicts = series.flatMap((one) => bookingConflicts(context.services.db, settings.timeZone, one.branchId, one, null));
  refuseConflicts(conflicts, override);
  return series;
}

/** An appointment that may still change; CONFLICT once it has ended. */
function changeable(context: RequestContext, id: string): AppointmentRecord {
  const appointment = writableAppointment(context, id, EDIT_PERMISSIONS);
  if (TERMINAL_STATUSES.has(appointment.status)) throw serviceError('CONFLICT', { reason: 'APPOINTMENT_FINISHED' });
  return appointment;
}

/** Writes an edit, holding new times, doctor or room against the calendar. */
function applyEdit(context: RequestContext, before: AppointmentRecord, input: Record<string, unknown>, override: boolean): AppointmentRecord {
  const current = editableFields(context, before);
  const next: AppointmentFields = checkEdit(context.services.db, context.caller(), before.branchId, current, input);
  const placed = (fields: AppointmentFields) => [Date.parse(fields.startsAt), Date.parse(fields.endsAt), fields.doctorId, fields.roomId].join('|');
  if (placed(next) !== placed(current)) {
    const { timeZone } = schedulingSettings(context);
    refuseConflicts(bookingConflicts(context.services.db, timeZone, before.branchId, next, before.id), override);
  }
  return new AppointmentWriter(context).update(before, current, next);
}

const createAppointment: MutationResolvers['createAppointment'] = (_, args, context) => {
  context.caller().require(BOOK_PERMISSIONS);
  const override = requireOverrideAllowed(context.caller(), args.overrideConflicts);
  return new AppointmentWriter(context).create(prepareBooking(context, args.input, override));
};

const rebookAppointment: MutationResolvers['rebookAppointment'] = (_, args, context) => {
  const override = requireOverrideAllowed(context.caller(), args.overrideConflicts);
  const old = writableAppointment(context, args.canceledId, EDIT_PERMISSIONS);
  if (old.status !== 'CANCELED' && old.status !== 'NOSHOW') throw serviceError('CONFLICT', { reason: 'NOT_REBOOKABLE' });
  if (args.input.branchId !== old.branchId) throw serviceError('VALIDATION', { field: 'branchId', fields: ['branchId'] });
  if (args.input.repeat && args.input.repeat.kind !== 'NONE') throw serviceError('VALIDATION', { field: 'repeat', fields: ['repeat'] });
  const [booking] = prepareBooking(context, { ...args.input, repeat: null }, override);
  return new AppointmentWriter(context).create([booking], old.id)[0];
};

const updateAppointment: MutationResolvers['updateAppointment'] = (_, args, context) => {
  const override = requireOverrideAllowed(context.caller(), args.overrideConflicts);
  return applyEdit(context, changeable(context, args.id), args.input, override);
};

const moveAppointment: MutationResolvers['moveAppointment'] = (_, args, context) => {
  const override = requireOverrideAllowed(context.caller(), args.overrideConflicts);
  const { startsAt, endsAt, roomId, doctorId } = args.input;
  const input: Record<string, unknown> = { startsAt, endsAt };
  if (roomId !== undefined) input.roomId = roomId;
  if (doctorId !== undefined && doctorId !== null) input.doctorId = doctorId;
  return applyEdit(context, changeable(context, args.id), input, override);
};

const deleteAppointment: MutationResolvers['deleteAppointment'] = (_, { id }, context) => {
  const appointment = writableAppointment(context, id, DELETE_PERMISSIONS);
  requireDeleteAllowed(context.services.db, appointment.companyId);
  new AppointmentWriter(context).remove(appointment, TERMINAL_STATUSES.has(appointment.status));
  return true;
};

/** The appointment, if the status may follow its current one; VALIDATION naming status otherwise. */
function movable(appointment: AppointmentRecord, status: AppointmentRecord['status']): void {
  if (!allowedNextStatuses(appointment.status, appointment.isOnline).includes(status)) {
    throw serviceError('VALIDATION', { field: 'status', fields: ['status'], reason: 'STATUS_NOT_ALLOWED' });
  }
}

const setAppointmentStatus: MutationResolvers['setAppointmentStatus'] = (_, { id, status }, context) => {
  // A cancellation carries its reason, so it goes through cancelAppointment.
  if (status === 'CANCELED') throw serviceError('VALIDATION', { field: 'status', fields: ['status'] });
  const appointment = writableAppointment(context, id, statusPermissions(status));
  movable(appointment, status);
  return new AppointmentWriter(context).setStatus(appointment, status, STATUS_STAMPS[status]);
};

const cancelAppointment: MutationResolvers['cancelAppointment'] = (_, args, context) => {
  const appointment = writableAppointment(context, args.id, statusPermissions('CANCELED'));
  const reasonId = args.reasonId ?? null;
  const reasonText = typeof args.reasonText === 'string' ? args.reasonText.trim() : null;
  if (reasonId !== null && args.reasonText != null) throw serviceError('VALIDATION', { field: 'reasonText', fields: ['reasonId', 'reasonText'] });
  if (reasonId !== null) {
    if (!clinicStore(context.services.db).listEntry(appointment.companyId, reasonId, 'CANCELLATION_REASON')) {
      throw serviceError('VALIDATION', { field: 'reasonId', fields: ['reasonId'] });
    }
  } else if (reasonText === null || reasonText.length < 3 || reasonText.length > 500 || !isStorable(reasonText)) {
    throw serviceError('VALIDATION', { field: 'reasonText', fields: ['reasonText'] });
  }
  movable(appointment, 'CANCELED');
  return new AppointmentWriter(context).setStatus(appointment, 'CANCELED', STATUS_STAMPS.CANCELED, { reasonId, reasonText: reasonId ? null : reasonText });
};

export const appointmentWriteResolvers = {
  createAppointment, rebookAppointment, updateAppointment, moveAppointment, deleteAppointment, setAppointmentStatus, cancelAppointment,
} satisfies MutationResolvers;
