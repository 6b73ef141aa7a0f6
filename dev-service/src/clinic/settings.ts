import type { Db } from '../db/database.js';
import { perDatabase } from '../db/perDatabase.js';
import { serviceError } from '../errors.js';

/** A clinic's own settings, as every module reads them. */
export interface ClinicSettings {
  id: string;
  country: string | null;
  taxPercent: string;
  timeZone: string;
  /** Moving records to the recycle bin is a clinic-wide switch. */
  allowDelete: boolean;
  /** Field names as stored; each module keeps the ones it enforces. */
  requiredPatientFields: string[];
  allowTemporaryPatients: boolean;
  chartNotation: string;
  chartChildTeeth: boolean;
  /** The status a new appointment starts in; a stored value outside the three starting ones reads as PLANNED. */
  initialAppointmentStatus: 'OPEN' | 'PLANNED' | 'CONFIRMED';
  /** The calendar's step; a stored value outside the offered ones reads as 15. */
  calendarSlotMinutes: number;
  hideQueue: boolean;
  smsOnAppointment: boolean;
  askBeforeSms: boolean;
  messagingAvailable: boolean;
  smsCredits: number;
}

const INITIAL_STATUSES = ['OPEN', 'PLANNED', 'CONFIRMED'] as const;
const SLOT_MINUTES = [5, 10, 15, 20, 30, 60];

interface CompanyRow {
  id: string;
  country: string | null;
  tax_percent: string;
  time_zone: string;
  allow_delete: number;
  required_patient_fields: string;
  allow_temporary_patients: number;
  chart_notation: string;
  chart_child_teeth: number;
  initial_appointment_status: string;
  calendar_slot_minutes: number;
  hide_queue: number;
  sms_on_appointment: number;
  ask_before_sms: number;
  messaging_available: number;
  sms_credits: number;
}

function storedNames(text: string): string[] {
  try {
    const value: unknown = JSON.parse(text);
    return Array.isArray(value) ? value.filter((item): item is string => typeof item === 'string') : [];
  } catch {
    return [];
  }
}

class ClinicSettingsStore {
  private readonly byId;

  constructor(db: Db) {
    this.byId = db.prepare<[string], CompanyRow>(
      `SELECT id, country, tax_percent, time_zone, allow_delete, required_patient_fields, allow_temporary_patients,
              chart_notation, chart_child_teeth, initial_appointment_status, calendar_slot_minutes, hide_queue,
              sms_on_appointment, ask_before_sms, messaging_available, sms_credits
       FROM companies WHERE id = ?`,
    );
  }

  read(companyId: string): ClinicSettings {
    const row = this.byId.get(companyId);
    if (!row) throw serviceError('NOT_FOUND');
    return {
      id: row.id,
      country: row.country,
      taxPercent: row.tax_percent,
      timeZone: row.time_zone,
      allowDelete: row.allow_delete === 1,
      requiredPatientFields: storedNames(row.required_patient_fields),
      allowTemporaryPatients: row.allow_temporary_patients === 1,
      chartNotation: row.chart_notation,
      chartChildTeeth: row.chart_child_teeth === 1,
      initialAppointmentStatus: INITIAL_STATUSES.find((status) => status === row.initial_appointment_status) ?? 'PLANNED',
      calendarSlotMinutes: SLOT_MINUTES.includes(row.calendar_slot_minutes) ? row.calendar_slot_minutes : 15,
      hideQueue: row.hide_queue === 1,
      smsOnAppointment: row.sms_on_appointment === 1,
      askBeforeSms: row.ask_before_sms === 1,
      messagingAvailable: row.messaging_available === 1,
      smsCredits: Math.max(0, row.sms_credits),
    };
  }
}

const store = perDatabase((db) => new ClinicSettingsStore(db));

/** The settings of a clinic, read fresh (an administrator may have changed them a moment ago). */
export function clinicSettings(db: Db, companyId: string): ClinicSettings {
  return store(db).read(companyId);
}

/** DELETE_DISABLED while the clinic keeps deleting turned off. */
export function requireDeleteAllowed(db: Db, companyId: string): void {
  if (!clinicSettings(db, companyId).allowDelete) throw serviceError('DELETE_DISABLED');
}
