import { Temporal } from 'temporal-polyfill';
import type { Services } from '../context.js';
import { clinicSettings } from '../clinic/settings.js';
import { prepared } from '../db/statements.js';
import { loadPatientRow } from '../patients/row.js';
import type { AppointmentRecord } from './record.js';

/** What an appointment SMS tells the patient. */
export type SmsChange = 'BOOKED' | 'MOVED' | 'CANCELED';

const TEXTS: Record<'en' | 'ar', Record<SmsChange, (clinic: string, when: string) => string>> = {
  en: {
    BOOKED: (clinic, when) => `${clinic}: your appointment is booked for ${when}.`,
    MOVED: (clinic, when) => `${clinic}: your appointment has moved to ${when}.`,
    CANCELED: (clinic, when) => `${clinic}: your appointment on ${when} is canceled.`,
  },
  ar: {
    BOOKED: (clinic, when) => `${clinic}: تم حجز موعدك في ${when}.`,
    MOVED: (clinic, when) => `${clinic}: تم نقل موعدك إلى ${when}.`,
    CANCELED: (clinic, when) => `${clinic}: تم إلغاء موعدك في ${when}.`,
  },
};

/**
 * Puts the appointment's SMS in the outbox when one goes out: messaging is available to the clinic, it sends
 * appointment SMS, the appointment has a patient with a phone, its SMS is on, it starts in the future and a credit is
 * left (each SMS uses one). Runs inside the write's transaction, so a refused write sends nothing.
 */
export function sendAppointmentSms(services: Pick<Services, 'db' | 'clock' | 'outbox'>, appointment: AppointmentRecord, change: SmsChange): boolean {
  const { db, clock } = services;
  const settings = clinicSettings(db, appointment.companyId);
  if (!settings.messagingAvailable || !settings.smsOnAppointment || settings.smsCredits < 1) return false;
  if (!appointment.notifySms || !appointment.patientId || Date.parse(appointment.startsAt) <= clock.now()) return false;
  const patient = loadPatientRow(db, appointment.patientId);
  if (!patient?.phone1) return false;
  const clinic = prepared<[string], { name: string; name_ar: string }>(db, 'SELECT name, name_ar FROM companies WHERE id = ?').get(appointment.companyId)!;
  const language = patient.language === 'ar' ? 'ar' : 'en';
  const when = Temporal.Instant.from(appointment.startsAt).toZonedDateTimeISO(settings.timeZone);
  const whenText = `${when.toPlainDate().toString()} ${when.toPlainTime().toString({ smallestUnit: 'minute' })}`;
  services.outbox.sms(patient.phone1, TEXTS[language][change](language === 'ar' ? clinic.name_ar : clinic.name, whenText));
  prepared(db, 'UPDATE companies SET sms_credits = sms_credits - 1 WHERE id = ?').run(appointment.companyId);
  return true;
}
