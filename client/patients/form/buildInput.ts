import type { PatientInput } from '../../src/gql/graphql';
import { isMasked, TEXT_FIELDS, type PatientFormValues } from './formValues';

export interface FormCustomField {
  readonly id: string;
  readonly type: 'TEXT' | 'NUMBER' | 'CHOICE' | 'DATE';
}

/** Input fields as built from the form: only what holds a value. */
export type BuiltInput = Partial<Record<keyof PatientInput, unknown>>;

/**
 * The input a form's values stand for: each non-empty trimmed text, phones unless masked, the birth of the chosen
 * mode, emergency phones unless one is masked, known custom values (numbers as numbers), `temporary` when ticked.
 */
export function buildInput(values: PatientFormValues, customFields: readonly FormCustomField[]): BuiltInput {
  const input: BuiltInput = {};
  for (const field of TEXT_FIELDS) {
    const text = values[field].trim();
    if (text !== '') input[field] = text;
  }
  for (const field of ['phone1', 'phone2'] as const) {
    const text = values[field].trim();
    if (text !== '' && !isMasked(text)) input[field] = text;
  }
  if (values.birthMode === 'full') {
    if (values.birthDate.trim() !== '') input.birthDate = values.birthDate.trim();
  } else {
    if (values.birthMonth.trim() !== '') input.birthMonth = Number(values.birthMonth);
    if (values.birthDay.trim() !== '') input.birthDay = Number(values.birthDay);
  }
  if (!values.emergencyPhones.some(isMasked)) {
    const phones = values.emergencyPhones.map((phone) => phone.trim()).filter(Boolean);
    if (phones.length > 0) input.emergencyPhones = phones;
  }
  const custom: Record<string, string | number> = {};
  for (const field of customFields) {
    const text = values.customValues[field.id]?.trim() ?? '';
    if (text !== '') custom[field.id] = field.type === 'NUMBER' ? Number(text) : text;
  }
  if (Object.keys(custom).length > 0) input.customValues = custom;
  if (values.temporary) input.temporary = true;
  return input;
}
