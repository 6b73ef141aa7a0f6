import type { ApiError } from '../../../foundation/api/apiError';
import { fieldErrors } from '../../../foundation/api/fieldErrors';

const REASONS = new Set(['INVALID_PART', 'DUPLICATE_PART', 'INVALID_TOOTH', 'INVALID_CANAL']);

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
export function serverFieldErrors(error: ApiError, shownFields: readonly string[]): Record<string, ServerFieldError> | null {
  const fields = fieldErrors(error).filter((field) => shownFields.includes(field));
  if (fields.length === 0) return null;
  const reason = error.extensions['reason'];
  const index = error.extensions['index'];
  const messageKey = typeof reason === 'string' && REASONS.has(reason) ? `chart.reason.${reason}` : 'chart.reason.other';
  return Object.fromEntries(fields.map((field) => [field, { messageKey, index: typeof index === 'number' ? index : null }]));
}
