import type { ApiError } from '../../foundation/api/apiError';
import { fieldErrors } from '../../foundation/api/fieldErrors';
import { customFieldKey, type FormErrors } from './validateForm';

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
    if (error.extensions['reason'] === 'TEMPORARY_PATIENTS_DISABLED') return { kind: 'temporaryDisabled' };
    const errors: FormErrors = {};
    for (const name of fieldErrors(error)) {
      const field = BIRTH_FIELDS[name] ?? name;
      if (!IGNORED.has(field) && formFields.has(field)) errors[field] ??= 'validation.general.invalid';
    }
    const customFieldId = error.extensions['customFieldId'];
    if (typeof customFieldId === 'string' && formFields.has(customFieldKey(customFieldId))) {
      errors[customFieldKey(customFieldId)] = 'validation.general.invalid';
    }
    return Object.keys(errors).length > 0 ? { kind: 'fields', errors } : { kind: 'banner', messageKey: 'errors.VALIDATION' };
  }
  if (error.code === 'CONFLICT' && customIdFilled) return { kind: 'fields', errors: { customId: 'patientForm.customIdTaken' } };
  return { kind: 'banner', messageKey: `errors.${error.code}` };
}
