import { fieldMessageKey } from '../../foundation/locale/fieldMessages';
import type { BuiltInput, FormCustomField } from './buildInput';
import { canonical, changedInputFields, maskedFields } from './editDiff';
import type { PatientFormValues } from './formValues';
import { inputIssues, patientInputSchema } from './patientInputSchema';

/** Form field (or `custom.<id>`) to the catalogue key of its message. */
export type FormErrors = Record<string, string>;

/** Fields a clinic may require; the last names are never enforced. */
const ENFORCEABLE = new Set([
  'firstName', 'firstNameEn', 'title', 'gender', 'birthDate', 'maritalStatus', 'nationalId', 'idType', 'nationality', 'job',
  'phone1', 'phone2', 'email', 'address', 'country', 'state', 'emergencyName', 'emergencyPhones', 'practitionerId',
  'referralSourceId',
]);
const BIRTH = ['birthDate', 'birthMonth', 'birthDay'];

export const customFieldKey = (id: string) => `custom.${id}`;

export interface ValidationCustomField extends FormCustomField {
  readonly isRequired: boolean;
}

export interface FormCheck {
  readonly values: PatientFormValues;
  readonly input: BuiltInput;
  readonly requiredFields: readonly string[];
  readonly customFields: readonly ValidationCustomField[];
  /** When editing: the stored record's values and input; only what changed is held to the required list. */
  readonly initial?: { readonly values: PatientFormValues; readonly input: BuiltInput };
}

/** The form text behind an input field, to tell a missing value from a wrong one. */
function formText(values: PatientFormValues, field: string): string {
  const value = (values as unknown as Record<string, unknown>)[field];
  if (Array.isArray(value)) return value.join('').trim();
  return typeof value === 'string' ? value.trim() : '';
}

function isEmpty(input: BuiltInput, field: string): boolean {
  if (field === 'birthDate') return input.birthDate === undefined && (input.birthMonth === undefined || input.birthDay === undefined);
  return input[field as keyof BuiltInput] === undefined;
}

/** Every problem of a save at once: the schema, the clinic's required fields and the custom fields. */
export function validateForm({ values, input, requiredFields, customFields, initial }: FormCheck): FormErrors {
  const errors: FormErrors = {};
  const add = (field: string, key: string) => {
    errors[field] ??= key;
  };

  for (const issue of inputIssues(patientInputSchema, input)) {
    if (issue.field === 'customValues' || issue.field === 'temporary') continue;
    const problem = issue.code === 'invalid_type' && formText(values, issue.field) === '' ? 'required' : 'invalid';
    add(issue.field, fieldMessageKey(issue.field, problem));
  }

  const changed = initial ? changedInputFields(initial.input, input) : null;
  const masked = initial ? maskedFields(initial.values) : new Set<string>();
  for (const field of requiredFields) {
    if (!ENFORCEABLE.has(field) || masked.has(field) || !isEmpty(input, field)) continue;
    if (changed && !(field === 'birthDate' ? BIRTH.some((name) => changed.has(name)) : changed.has(field))) continue;
    add(field, fieldMessageKey(field, 'required'));
  }

  const customChanged = !initial || canonical(initial.input.customValues) !== canonical(input.customValues);
  for (const field of customFields) {
    const text = values.customValues[field.id]?.trim() ?? '';
    if (text === '') {
      if (field.isRequired && customChanged) add(customFieldKey(field.id), 'validation.general.required');
    } else if (field.type === 'NUMBER' && !Number.isFinite(Number(text))) {
      add(customFieldKey(field.id), 'validation.invalid.number');
    }
  }
  return errors;
}
