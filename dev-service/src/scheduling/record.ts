import type { AppointmentStatus } from '../generated/contract.js';

/** An appointment as the service holds it and hands it to the schema's Appointment fields. */
export interface AppointmentRecord {
  id: string;
  companyId: string;
  branchId: string;
  status: AppointmentStatus;
  startsAt: string;
  endsAt: string;
  isUrgent: boolean;
  isOnline: boolean;
  notifySms: boolean;
  notifyWhatsapp: boolean;
  title: string | null;
  details: string | null;
  alertNote: string | null;
  doctorId: string;
  roomId: string | null;
  patientId: string | null;
  typeId: string | null;
  customValues: Record<string, unknown>;
  seriesId: string | null;
  rebookedFromId: string | null;
  cancelReasonId: string | null;
  cancelReasonText: string | null;
  confirmedAt: string | null;
  checkedInAt: string | null;
  startedAt: string | null;
  completedAt: string | null;
  canceledAt: string | null;
  createdBy: string | null;
  createdAt: string;
  updatedAt: string;
}

/** The stored columns, named as the table names them. */
export interface AppointmentRow {
  id: string;
  company_id: string;
  branch_id: string;
  status: AppointmentStatus;
  starts_at: string;
  ends_at: string;
  is_urgent: number;
  is_online: number;
  notify_sms: number;
  notify_whatsapp: number;
  title: string | null;
  details: string | null;
  alert_note: string | null;
  doctor_id: string;
  room_id: string | null;
  patient_id: string | null;
  type_id: string | null;
  custom_values: string;
  series_id: string | null;
  rebooked_from_id: string | null;
  cancel_reason_id: string | null;
  cancel_reason_text: string | null;
  confirmed_at: string | null;
  checked_in_at: string | null;
  started_at: string | null;
  completed_at: string | null;
  canceled_at: string | null;
  created_by: string | null;
  created_at: string;
  updated_at: string;
}

function storedObject(text: string): Record<string, unknown> {
  try {
    const value: unknown = JSON.parse(text);
    return typeof value === 'object' && value !== null && !Array.isArray(value) ? (value as Record<string, unknown>) : {};
  } catch {
    return {};
  }
}

export function recordOf(row: AppointmentRow): AppointmentRecord {
  return {
    id: row.id,
    companyId: row.company_id,
    branchId: row.branch_id,
    status: row.status,
    startsAt: row.starts_at,
    endsAt: row.ends_at,
    isUrgent: row.is_urgent === 1,
    isOnline: row.is_online === 1,
    notifySms: row.notify_sms === 1,
    notifyWhatsapp: row.notify_whatsapp === 1,
    title: row.title,
    details: row.details,
    alertNote: row.alert_note,
    doctorId: row.doctor_id,
    roomId: row.room_id,
    patientId: row.patient_id,
    typeId: row.type_id,
    customValues: storedObject(row.custom_values),
    seriesId: row.series_id,
    rebookedFromId: row.rebooked_from_id,
    cancelReasonId: row.cancel_reason_id,
    cancelReasonText: row.cancel_reason_text,
    confirmedAt: row.confirmed_at,
    checkedInAt: row.checked_in_at,
    startedAt: row.started_at,
    completedAt: row.completed_at,
    canceledAt: row.canceled_at,
    createdBy: row.created_by,
    createdAt: row.created_at,
    updatedAt: row.updated_at,
  };
}
