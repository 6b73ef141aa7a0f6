import type { ApiError } from '../../foundation/api/apiError';
import { fieldErrors } from '../../foundation/api/fieldErrors';
import { FINDING_FIELDS, reasonKey, type FindingField } from './findingInput';

export interface FindingErrors {
  /** Message keys by field. */
  fields: Partial<Record<FindingField, string>>;
  /** The message key for an error no field takes. */
  general: string | null;
}

/** Where a failed save's error goes: a validation reason on its field, anything else as the code's message. */
export function findingErrors(error: ApiError): FindingErrors {
  const named = fieldErrors(error).filter((field): field is FindingField => (FINDING_FIELDS as readonly string[]).includes(field));
  if (named.length === 0) return { fields: {}, general: `errors.${error.code}` };
  const key = reasonKey(error.extensions.reason);
  return { fields: Object.fromEntries(named.map((field) => [field, key])), general: null };
}
