import type { NotificationCategory } from '../../src/gql/contract';

// The categories themselves, in the order the centre lists them, are the schema's `NotificationCategory` enum.

/** The catalogue key of a category's label. */
export function categoryLabelKey(category: NotificationCategory): string {
  return `notifications.centre.category.${category}`;
}
