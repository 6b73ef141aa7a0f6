import type { BuiltInput } from './buildInput';
import { isMasked, TEXT_FIELDS, type PatientFormValues } from './formValues';

const COMPARED = [...TEXT_FIELDS, 'phone1', 'phone2', 'birthDate', 'birthMonth', 'birthDay', 'emergencyPhones', 'customValues'] as const;
const BIRTH = ['birthDate', 'birthMonth', 'birthDay'] as const;

/** The canonical text of an input value: objects with their keys in order, so that key order never counts. */
export function canonical(value: unknown): string {
  if (value === undefined) return 'null';
  if (value === null || typeof value !== 'object') return JSON.stringify(value);
  if (Array.isArray(value)) return `[${value.map(canonical).join(',')}]`;
  const entries = Object.entries(value as Record<string, unknown>).sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0));
  return `{${entries.map(([key, item]) => `${JSON.stringify(key)}:${canonical(item)}`).join(',')}}`;
}

/** What clearing a field sends: empty text for the last name, an empty list or map, null for the rest. */
function cleared(field: string): unknown {
  if (field === 'lastName') return '';
  if (field === 'emergencyPhones') return [];
  if (field === 'customValues') return {};
  return null;
}

/** Fields whose stored value the caller could not read. */
export function maskedFields(initial: PatientFormValues): Set<string> {
  const masked = new Set<string>();
  for (const field of [...TEXT_FIELDS, 'phone1', 'phone2'] as const) if (isMasked(initial[field])) masked.add(field);
  if (initial.emergencyPhones.some(isMasked)) masked.add('emergencyPhones');
  return masked;
}

/** Input fields whose built value differs from the stored one, in canonical text. */
export function changedInputFields(initial: BuiltInput, current: BuiltInput): Set<string> {
  const changed = new Set<string>();
  for (const field of COMPARED) if (canonical(initial[field]) !== canonical(current[field])) changed.add(field);
  return changed;
}

export interface StoredNames {
  readonly lastName: string | null | undefined;
  readonly lastNameEn: string | null | undefined;
}

/**
 * The update an edited form sends: only the changed fields, a cleared one as its cleared value, a masked one the
 * user emptied left out, the three birth fields together when any changed, never `temporary`. A non-empty update
 * of a record that still keeps a separate last name also moves it to the single full name.
 */
export function editDiff(
  initialValues: PatientFormValues,
  initial: BuiltInput,
  current: BuiltInput,
  stored: StoredNames,
): BuiltInput {
  const masked = maskedFields(initialValues);
  const update: BuiltInput = {};
  for (const field of changedInputFields(initial, current)) {
    if (current[field as keyof BuiltInput] === undefined && masked.has(field)) continue;
    update[field as keyof BuiltInput] = current[field as keyof BuiltInput] ?? cleared(field);
  }
  if (BIRTH.some((field) => field in update)) {
    for (const field of BIRTH) update[field] = current[field] ?? null;
  }
  if (Object.keys(update).length === 0) return update;
  if (stored.lastName?.trim()) {
    update.firstName ??= current.firstName ?? null;
    update.lastName = '';
  }
  if (stored.lastNameEn?.trim()) {
    update.firstNameEn ??= current.firstNameEn ?? null;
    update.lastNameEn = null;
  }
  return update;
}
