/** Notification categories in the order the centre lists them. */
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

/** The catalogue key of a category's label. */
export function categoryLabelKey(category: NotificationCategory): string {
  return `notifications.centre.category.${category}`;
}
