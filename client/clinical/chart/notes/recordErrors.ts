import type { ApiError } from '../../../foundation/api/apiError';
import { serverFieldErrors } from '../../../foundation/forms/serverFieldErrors';
import { reasonKey } from '../findingInput';

export interface ServerFieldError {
  /** The catalogue key of the message shown at the field. */
  readonly messageKey: string;
  /** The list item the server named, when it named one. */
  readonly index: number | null;
}

/**
 * Where a refused save puts its message: for a VALIDATION error naming fields the dialog shows, each of them with
 * the reason's text (or "Check this field."); null when the error belongs to no shown field.
 */
export function recordFieldErrors(error: ApiError, shownFields: readonly string[]): Record<string, ServerFieldError> | null {
  const index = error.extensions['index'];
  const messageKey = reasonKey(error.extensions['reason']);
  const placed = Object.keys(serverFieldErrors(error, { fields: shownFields }, messageKey));
  if (placed.length === 0) return null;
  return Object.fromEntries(placed.map((field) => [field, { messageKey, index: typeof index === 'number' ? index : null }]));
}
