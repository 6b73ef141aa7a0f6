import type { FieldValues, Path, UseFormReturn } from 'react-hook-form';
import type { ApiError } from '../api/apiError';
import type { SaveFailure } from '../api/saveScope';
import { serverFieldErrors, type ServerFieldNames } from './serverFieldErrors';

/** Where a form shows the fields of a refused save. */
export interface ServerFieldPlacement<TInput extends FieldValues> extends ServerFieldNames {
  /** The fields the form shows, in the order it shows them: the first one refused takes the focus. */
  readonly fields: readonly string[];
  /** The catalogue key of the message at a refused field (a reason's own text, or "Check this field."). */
  readonly message: (error: ApiError) => string;
  /**
   * Where a refused field's message goes when that is not the field of its name: a row of a list (the one the server
   * named), or `root.<name>` for something the form shows but does not edit.
   */
  readonly at?: (field: string, error: ApiError) => Path<TInput> | `root.${string}`;
}

const FAILURE = 'root.server';

/**
 * Shows a refused save: on each shown field the refusal names (the first of them focused), or, when it names none,
 * on the form's failure line. Either is cleared by the next submit.
 */
export function showSaveFailure<TInput extends FieldValues, TOutput>(
  form: UseFormReturn<TInput, unknown, TOutput>,
  failure: SaveFailure,
  placement?: ServerFieldPlacement<TInput>,
): void {
  const placed = placement ? serverFieldErrors(failure.error, placement, '') : {};
  const fields = placement ? placement.fields.filter((field) => field in placed) : [];
  if (!placement || fields.length === 0) {
    form.setError(FAILURE, { type: failure.error.code, message: failure.text });
    return;
  }
  const message = placement.message(failure.error);
  fields.forEach((field, index) => {
    const path = placement.at?.(field, failure.error) ?? (field as Path<TInput>);
    form.setError(path, { type: 'server', message }, { shouldFocus: index === 0 });
  });
}

/** The refusal no field took, in the user's language, for the dialog's failure line. */
export function formFailure<TInput extends FieldValues, TOutput>(form: UseFormReturn<TInput, unknown, TOutput>): string | null {
  const message = form.formState.errors.root?.['server']?.message;
  return typeof message === 'string' ? message : null;
}
