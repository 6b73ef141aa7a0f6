/** The notification categories, in the order lists and settings show them. */
export const NOTIFICATION_CATEGORIES = [
  'APPOINTMENTS',
  'APPOINTMENT_QR_REGISTRATIONS',
  'PENDING_PATIENTS',
  'PATIENTS',
  'PATIENT_FORMS',
  'OPERATIONS',
  'INVOICES',
  'TREASURY',
  'EXPENSES',
  'LABS',
  'INVENTORY',
  'INVENTORY_ORDERS',
  'TASKS',
  'REMINDERS',
  'REPORTS',
] as const;

export type NotificationCategory = (typeof NOTIFICATION_CATEGORIES)[number];

export function isNotificationCategory(value: unknown): value is NotificationCategory {
  return typeof value === 'string' && (NOTIFICATION_CATEGORIES as readonly string[]).includes(value);
}
