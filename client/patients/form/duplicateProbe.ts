import { normalizeDigits } from '../../foundation/locale/numbers/digits';
import type { BuiltInput } from './buildInput';
import { isMasked, type PatientFormValues } from './formValues';

const WATCHED = ['firstName', 'lastName', 'firstNameEn', 'lastNameEn', 'phone1', 'phone2', 'nationalId'] as const;

export const PROBE_PHONE_DIGITS = 7;
export const PROBE_ID_LENGTH = 4;
export const PROBE_NAME_WORDS = 2;

/** The values the duplicate check sends: the watched ones that are filled and readable, and a full birth date. */
export function duplicateProbe(values: PatientFormValues): BuiltInput {
  const probe: BuiltInput = {};
  for (const field of WATCHED) {
    const text = values[field].trim();
    if (text !== '' && !isMasked(text)) probe[field] = text;
  }
  if (values.birthMode === 'full' && values.birthDate.trim() !== '') probe.birthDate = values.birthDate.trim();
  return probe;
}

const words = (...parts: unknown[]) =>
  parts
    .filter((part): part is string => typeof part === 'string')
    .join(' ')
    .split(/\s+/)
    .filter(Boolean).length;

/** Whether a probe can find anything: a phone of seven digits, an ID of four characters or a name of two words. */
export function probeWorthAsking(probe: BuiltInput): boolean {
  const phoneDigits = (phone: unknown) => (typeof phone === 'string' ? normalizeDigits(phone).replace(/\D/g, '').length : 0);
  return (
    phoneDigits(probe.phone1) >= PROBE_PHONE_DIGITS ||
    phoneDigits(probe.phone2) >= PROBE_PHONE_DIGITS ||
    (typeof probe.nationalId === 'string' && probe.nationalId.length >= PROBE_ID_LENGTH) ||
    words(probe.firstName, probe.lastName) >= PROBE_NAME_WORDS ||
    words(probe.firstNameEn, probe.lastNameEn) >= PROBE_NAME_WORDS
  );
}
