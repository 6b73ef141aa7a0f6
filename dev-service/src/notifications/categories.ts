import { NOTIFICATION_CATEGORIES, type NotificationCategory } from '../generated/contract.js';

// The categories themselves, in the order lists and settings show them, are the schema's `NotificationCategory` enum.

export function isNotificationCategory(value: unknown): value is NotificationCategory {
  return typeof value === 'string' && (NOTIFICATION_CATEGORIES as readonly string[]).includes(value);
}
