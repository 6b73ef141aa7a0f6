import type { ApiError } from '../../foundation/api/apiError';
import { serverFieldErrors } from '../../foundation/forms/serverFieldErrors';
import { customFieldKey, type FormErrors } from './validateForm';
import type { PatientReason } from '../../src/gql/contract';

/** How a refused save shows: the temporary box cleared with its banner, errors on fields, or a banner. */
export type SaveFailure =
  | { readonly kind: 'temporaryDisabled' }
  | { readonly kind: 'fields'; readonly errors: FormErrors }
  | { readonly kind: 'banner'; readonly messageKey: string };

const IGNORED = new Set(['customValues', 'temporary']);
const BIRTH_FIELDS: Readonly<Record<string, string>> = { birthMonth: 'birthDay' };

/**
 * Reads a server refusal of a save. `formFields` are the fields the form shows; names outside them are ignored, and
 * with no usable name the banner asks the user to check the details.
 */
export function saveFailure(error: ApiError, formFields: ReadonlySet<string>, customIdFilled: boolean): SaveFailure {
  if (error.code === 'VALIDATION') {
    if (error.extensions['reason'] === ('TEMPORARY_PATIENTS_DISABLED' satisfies PatientReason)) return { kind: 'temporaryDisabled' };
    const errors: FormErrors = serverFieldErrors(
      error,
      { fields: [...formFields].filter((field) => !IGNORED.has(field)), rename: BIRTH_FIELDS, customField: customFieldKey },
      'validation.general.invalid',
    );
    return Object.keys(errors).length > 0 ? { kind: 'fields', errors } : { kind: 'banner', messageKey: 'errors.VALIDATION' };
  }
  if (error.code === 'CONFLICT' && customIdFilled) return { kind: 'fields', errors: { customId: 'patientForm.customIdTaken' } };
  return { kind: 'banner', messageKey: `errors.${error.code}` };
}
