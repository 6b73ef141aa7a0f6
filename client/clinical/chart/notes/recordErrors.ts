import type { FieldValues, Path } from 'react-hook-form';
import type { ApiError } from '../../../foundation/api/apiError';
import type { ServerFieldPlacement } from '../../../foundation/forms/showSaveFailure';
import { reasonKey } from '../findingInput';

/**
 * Where a tooth record's refused save shows: on the dialog's own fields (the first one shown takes the focus) with
 * the reason's text, or "Check this field."; a refusal about the tooth under the doctor and visit.
 */
export function toothRecordPlacement<TInput extends FieldValues>(
  fields: readonly string[],
  at?: (field: string, error: ApiError) => Path<TInput> | null,
): ServerFieldPlacement<TInput> {
  return {
    fields,
    message: (error) => reasonKey(error.extensions['reason']),
    at: (field, error) => (field === 'tooth' ? 'root.tooth' : (at?.(field, error) ?? (field as Path<TInput>))),
  };
}
