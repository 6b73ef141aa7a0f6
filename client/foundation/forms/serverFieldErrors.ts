import type { ApiError } from '../api/apiError';
import { fieldErrors } from '../api/fieldErrors';

/** How a form's fields line up with the input the server checked. */
export interface ServerFieldNames {
  /** The fields the form shows; a name outside them takes no message. */
  readonly fields: Iterable<string>;
  /** Server names that differ from the form's field names (server name → field name). */
  readonly rename?: Readonly<Record<string, string>>;
  /** The field that shows a refused custom field, from the `customFieldId` the server names. */
  readonly customField?: (id: string) => string;
}

/**
 * Where a refused save puts its message: each shown field a VALIDATION error names (`extensions.fields`,
 * `extensions.field`, `extensions.customFieldId`) mapped to `message`. Empty when no shown field is named.
 */
export function serverFieldErrors(error: ApiError, names: ServerFieldNames, message: string): Record<string, string> {
  const shown = new Set(names.fields);
  const placed: Record<string, string> = {};
  for (const name of fieldErrors(error)) {
    const field = names.rename?.[name] ?? name;
    if (shown.has(field)) placed[field] = message;
  }
  const customFieldId = error.extensions['customFieldId'];
  if (error.code === 'VALIDATION' && names.customField && typeof customFieldId === 'string') {
    const field = names.customField(customFieldId);
    if (shown.has(field)) placed[field] = message;
  }
  return placed;
}
