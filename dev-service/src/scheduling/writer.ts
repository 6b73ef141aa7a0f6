import crypto from 'node:crypto';
import type { Caller } from '../access/caller.js';
import { changedFields, logChange, type ChangeAction, type FieldChange } from '../changeLog/changeLog.js';
import type { RequestContext, Services } from '../context.js';
import { prepared } from '../db/statements.js';
import { patientDisplayName, loadPatientRow } from '../patients/row.js';
import type { AppointmentFields, NewAppointment } from './input.js';
import type { AppointmentRecord } from './record.js';
import { sendAppointmentSms, type SmsChange } from './sms.js';
import { publishAppointmentChanged, type AppointmentEventKind } from './events.js';
import { appointmentStore } from './store.js';
import { refreshPatientVisits } from './visits.js';

function asCreated(values: Record<string, unknown>): Record<string, FieldChange> {
  return Object.fromEntries(
    Object.entries(values).filter(([, value]) => value !== null && value !== false).map(([key, value]) => [key, { from: null, to: value }]),
  );
}

/**
 * The one writer of appointments: each change, its change-log entry, the patient's visit columns and any SMS it sends
 * happen in one transaction; after the commit the branch's open calendars and the patient's open record hear of it,
 * and the doctor is told of a booking made by someone else.
 */
export class AppointmentWriter {
  private readonly services: Services;
  private readonly caller: Caller;

  constructor(context: RequestContext) {
    this.services = context.services;
    this.caller = context.caller();
  }

  private get db() {
    return this.services.db;
  }

  private load(id: string): AppointmentRecord {
    return appointmentStore(this.db).byId(this.caller.companyId, id)!;
  }

  private log(id: string, action: ChangeAction, changes: Record<string, FieldChange>, at: string): void {
    logChange(this.db, { companyId: this.caller.companyId, entityType: 'Appointment', entityId: id, action, changes, userId: this.caller.userId, at });
  }

  private sms(appointment: AppointmentRecord, change: SmsChange): void {
    sendAppointmentSms(this.services, appointment, change);
  }

  private writeAssistants(id: string, ids: string[]): void {
    prepared(this.db, 'DELETE FROM appointment_assistants WHERE appointment_id = ?').run(id);
    const insert = prepared(this.db, 'INSERT INTO appointment_assistants (appointment_id, user_id, position) VALUES (?, ?, ?)');
    ids.forEach((userId, position) => insert.run(id, userId, position));
  }

  /** Keeps the visit columns of the patients a change touched up to date; inside the transaction. */
  private refreshVisits(...patientIds: (string | null)[]): void {
    const now = this.services.clock.nowIso();
    for (const patientId of new Set(patientIds)) refreshPatientVisits(this.db, patientId, now);
  }

  private publish(kind: AppointmentEventKind, appointment: AppointmentRecord, patientIds: (string | null)[] = [appointment.patientId]): void {
    publishAppointmentChanged(this.services, kind, appointment, patientIds);
  }

  private tellDoctor(appointment: AppointmentRecord): void {
    if (appointment.doctorId === this.caller.userId) return;
    const patient = appointment.patientId ? loadPatientRow(this.db, appointment.patientId) : null;
    this.services.notifier.notify(appointment.doctorId, {
      category: 'APPOINTMENTS',
      titleKey: 'notifications.appointmentBooked',
      params: { patientName: patient ? patientDisplayName(patient) : null, startsAt: appointment.startsAt, branchId: appointment.branchId },
      entityType: 'Appointment',
      entityId: appointment.id,
    });
  }

  /** Books the appointments (a series shares one series id) and sends the booking SMS. */
  create(occurrences: NewAppointment[], rebookedFromId: string | null = null): AppointmentRecord[] {
    const at = this.services.clock.nowIso();
    const seriesId = occurrences.length > 1 ? `series-${crypto.randomUUID()}` : null;
    const insert = prepared(
      this.db,
      `INSERT INTO appointments (id, company_id, branch_id, patient_id, doctor_id, room_id, type_id, status, starts_at, ends_at,
         is_urgent, is_online, notify_sms, notify_whatsapp, title, details, alert_note, custom_values, series_id,
         rebooked_from_id, confirmed_at, created_by, created_at, updated_at)
       VALUES (@id, @companyId, @branchId, @patientId, @doctorId, @roomId, @typeId, @status, @startsAt, @endsAt,
         @isUrgent, @isOnline, @notifySms, @notifyWhatsapp, @title, @details, @alertNote, @customValues, @seriesId,
         @rebookedFromId, @confirmedAt, @createdBy, @at, @at)`,
    );
    const created = this.db.transaction(() =>
      occurrences.map((fields, index) => {
        const id = `appointment-${crypto.randomUUID()}`;
        insert.run({
          ...fields,
          id,
          companyId: this.caller.companyId,
          isUrgent: Number(fields.isUrgent),
          isOnline: Number(fields.isOnline),
          notifySms: Number(fields.notifySms),
          notifyWhatsapp: Number(fields.notifyWhatsapp),
          customValues: JSON.stringify(fields.customValues),
          seriesId,
          rebookedFromId,
          confirmedAt: fields.status === 'CONFIRMED' ? at : null,
          createdBy: this.caller.userId,
          at,
        });
        this.writeAssistants(id, fields.assistantIds);
        const { repeat: _repeat, branchId: _branch, ...values } = fields;
        this.log(id, 'CREATE', asCreated({ ...values, seriesId, rebookedFromId }), at);
        const appointment = this.load(id);
        this.refreshVisits(appointment.patientId);
        // A series is announced once, by its first visit.
        if (index === 0) this.sms(appointment, 'BOOKED');
        return appointment;
      }),
    )();
    for (const appointment of created) this.publish('CREATED', appointment);
    // One word to the doctor for the whole series.
    this.tellDoctor(created[0]);
    return created;
  }

  /** Writes the changed fields; an SMS goes out when the start moved. */
  update(before: AppointmentRecord, beforeFields: AppointmentFields, after: AppointmentFields): AppointmentRecord {
    const changes = changedFields({ ...beforeFields }, { ...after });
    if (Object.keys(changes).length === 0) return before;
    const at = this.services.clock.nowIso();
    const updated = this.db.transaction(() => {
      prepared(
        this.db,
        `UPDATE appointments SET patient_id = @patientId, doctor_id = @doctorId, room_id = @roomId, type_id = @typeId,
           starts_at = @startsAt, ends_at = @endsAt, is_urgent = @isUrgent, is_online = @isOnline, notify_sms = @notifySms,
           notify_whatsapp = @notifyWhatsapp, title = @title, details = @details, alert_note = @alertNote,
           custom_values = @customValues, updated_at = @at
         WHERE id = @id`,
      ).run({
        ...after,
        id: before.id,
        isUrgent: Number(after.isUrgent),
        isOnline: Number(after.isOnline),
        notifySms: Number(after.notifySms),
        notifyWhatsapp: Number(after.notifyWhatsapp),
        customValues: JSON.stringify(after.customValues),
        at,
      });
      if ('assistantIds' in changes) this.writeAssistants(before.id, after.assistantIds);
      this.log(before.id, 'UPDATE', changes, at);
      this.refreshVisits(before.patientId, after.patientId);
      const appointment = this.load(before.id);
      if (Date.parse(after.startsAt) !== Date.parse(beforeFields.startsAt)) this.sms(appointment, 'MOVED');
      return appointment;
    })();
    this.publish('UPDATED', updated, [before.patientId, after.patientId]);
    return updated;
  }

  /** Moves the appointment to a status, stamping when it was confirmed, checked in, started or completed. */
  setStatus(before: AppointmentRecord, status: AppointmentRecord['status'], stamp: string | undefined, cancel?: { reasonId: string | null; reasonText: string | null }): AppointmentRecord {
    const at = this.services.clock.nowIso();
    const updated = this.db.transaction(() => {
      prepared(this.db, 'UPDATE appointments SET status = ?, updated_at = ? WHERE id = ?').run(status, at, before.id);
      if (stamp) prepared(this.db, `UPDATE appointments SET ${stamp} = ? WHERE id = ?`).run(at, before.id);
      const changes: Record<string, FieldChange> = { status: { from: before.status, to: status } };
      if (cancel) {
        prepared(this.db, 'UPDATE appointments SET cancel_reason_id = ?, cancel_reason_text = ? WHERE id = ?').run(cancel.reasonId, cancel.reasonText, before.id);
        if (cancel.reasonId) changes.cancelReasonId = { from: null, to: cancel.reasonId };
        if (cancel.reasonText) changes.cancelReasonText = { from: null, to: cancel.reasonText };
      }
      this.log(before.id, 'STATUS_CHANGE', changes, at);
      this.refreshVisits(before.patientId);
      const appointment = this.load(before.id);
      if (status === 'CANCELED') this.sms(appointment, 'CANCELED');
      return appointment;
    })();
    this.publish('UPDATED', updated);
    return updated;
  }

  /** Moves the appointment to the recycle bin; the patient hears of it while the appointment had not ended. */
  remove(before: AppointmentRecord, ended: boolean): void {
    const at = this.services.clock.nowIso();
    this.db.transaction(() => {
      prepared(this.db, 'UPDATE appointments SET deleted_at = ?, updated_at = ? WHERE id = ?').run(at, at, before.id);
      this.log(before.id, 'DELETE', {}, at);
      this.refreshVisits(before.patientId);
      if (!ended) this.sms(before, 'CANCELED');
    })();
    this.publish('DELETED', before);
  }
}
