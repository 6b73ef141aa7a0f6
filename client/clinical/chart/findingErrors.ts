import type { ApiError } from '../../foundation/api/apiError';
import { serverFieldErrors } from '../../foundation/forms/serverFieldErrors';
import { FINDING_FIELDS, reasonKey, type FindingField } from './findingInput';

export interface FindingErrors {
  /** Message keys by field. */
  fields: Partial<Record<FindingField, string>>;
  /** The message key for an error no field takes. */
  general: string | null;
}

/** Where a failed save's error goes: a validation reason on its field, anything else as the code's message. */
export function findingErrors(error: ApiError): FindingErrors {
  const fields: Partial<Record<FindingField, string>> = serverFieldErrors(error, { fields: FINDING_FIELDS }, reasonKey(error.extensions.reason));
  if (Object.keys(fields).length === 0) return { fields: {}, general: `errors.${error.code}` };
  return { fields, general: null };
}
