import type { Services } from '../context.js';
import { publishPatientChanged } from '../patients/events.js';
import { liveTopic, type LiveTopic } from '../live/topics.js';
import type { AppointmentRecord } from './record.js';

export type AppointmentEventKind = 'CREATED' | 'UPDATED' | 'DELETED';

export function appointmentTopic(branchId: string): LiveTopic<'appointmentEvents'> {
  return liveTopic('appointmentEvents', branchId);
}

/**
 * Tells the open calendars of the appointment's branch, and the open records of the patients it concerns, that it
 * changed. Called after the write has committed; a deleted appointment travels as null.
 */
export function publishAppointmentChanged(
  services: Pick<Services, 'live'>,
  kind: AppointmentEventKind,
  appointment: AppointmentRecord,
  patientIds: (string | null)[] = [appointment.patientId],
): void {
  services.live.publish(appointmentTopic(appointment.branchId), {
    kind,
    appointmentId: appointment.id,
    appointment: kind === 'DELETED' ? null : appointment,
  });
  for (const patientId of new Set(patientIds)) if (patientId) publishPatientChanged(services, patientId);
}
