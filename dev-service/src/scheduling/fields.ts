import { clinicStore } from '../clinic/store.js';
import type { RequestContext } from '../context.js';
import { prepared } from '../db/statements.js';
import type { AppointmentResolvers } from '../generated/graphql.js';
import { loadAnyPatientRow, patientDisplayName } from '../patients/row.js';
import { calendarStore } from './calendarStore.js';
import type { AppointmentFields } from './input.js';
import type { AppointmentRecord } from './record.js';
import { allowedNextStatuses } from './statuses.js';
import { appointmentStore } from './store.js';

/** What an appointment refers to, read when a screen asks for it. */
export const appointmentFields: AppointmentResolvers = {
  branch: (appointment, _, context) =>
    prepared<[string], { id: string; name: string }>(context.services.db, 'SELECT id, name FROM branches WHERE id = ?').get(appointment.branchId)!,
  allowedNextStatuses: (appointment) => allowedNextStatuses(appointment.status, appointment.isOnline),
  doctor: (appointment, _, context) =>
    prepared<[string], { id: string; name: string; color: string | null }>(context.services.db, 'SELECT id, name, color FROM users WHERE id = ?')
      .get(appointment.doctorId)!,
  assistants: (appointment, _, context) => appointmentStore(context.services.db).assistants(appointment.id),
  room: (appointment, _, context) =>
    appointment.roomId ? calendarStore(context.services.db).room(appointment.roomId) : null,
  patient: (appointment, _, context) => {
    const row = appointment.patientId ? loadAnyPatientRow(context.services.db, appointment.patientId) : null;
    if (!row) return null;
    return {
      id: row.id,
      displayName: patientDisplayName(row),
      firstName: row.first_name,
      lastName: row.last_name,
      firstNameEn: row.first_name_en,
      lastNameEn: row.last_name_en,
      fileNumber: row.file_number,
    };
  },
  type: (appointment, _, context) =>
    appointment.typeId ? clinicStore(context.services.db).listEntry(appointment.companyId, appointment.typeId) : null,
  cancelReason: (appointment, _, context) =>
    appointment.cancelReasonId ? clinicStore(context.services.db).listEntry(appointment.companyId, appointment.cancelReasonId) : null,
};

/** The editable fields of a stored appointment, as an edit starts from them. */
export function editableFields(context: RequestContext, appointment: AppointmentRecord): AppointmentFields {
  return {
    doctorId: appointment.doctorId,
    patientId: appointment.patientId,
    roomId: appointment.roomId,
    typeId: appointment.typeId,
    assistantIds: appointmentStore(context.services.db).assistants(appointment.id).map((user) => user.id),
    startsAt: appointment.startsAt,
    endsAt: appointment.endsAt,
    isUrgent: appointment.isUrgent,
    isOnline: appointment.isOnline,
    notifySms: appointment.notifySms,
    notifyWhatsapp: appointment.notifyWhatsapp,
    title: appointment.title,
    details: appointment.details,
    alertNote: appointment.alertNote,
    customValues: appointment.customValues,
  };
}
