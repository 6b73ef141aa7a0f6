import { normalizeForSearch, searchWords } from '@corvane/search-text';
import { parsePhoneNumberFromString } from 'libphonenumber-js/max';

export interface PatientSearchFields {
  firstName: string | null;
  lastName: string | null;
  firstNameEn: string | null;
  lastNameEn: string | null;
  fileNumber: number;
  phone1: string | null;
  phone2?: string | null;
}

/** Longer search texts are cut to this many characters before they are split into words. */
export const MAX_SEARCH_LENGTH = 100;

// A word made only of digits and phone punctuation is compared by its digits, so "0770-123" finds "07701234567".
const PHONE_LIKE = /^\+?[\d().-]*\d[\d().-]*$/;

const digitsOf = (text: string) => normalizeForSearch(text).replace(/\D/g, '');

/**
 * A phone's digits as stored and, for an international number, also in its national form (trunk prefix
 * included), so that "07705260181" finds "+9647705260181".
 */
export function phoneSearchForms(phone: string | null | undefined): string[] {
  const stored = digitsOf(phone ?? '');
  if (!stored) return [];
  const trimmed = phone!.trim();
  const parsed = trimmed.startsWith('+') ? parsePhoneNumberFromString(trimmed) : undefined;
  const national = parsed ? digitsOf(parsed.formatNational()) : '';
  return national && national !== stored && !stored.includes(national) ? [stored, national] : [stored];
}

/** What a patient's search matches against, kept in the row: the names, the file number and the phone digits. */
export function patientSearchText(patient: PatientSearchFields): string {
  const names = [patient.firstName, patient.lastName, patient.firstNameEn, patient.lastNameEn]
    .filter((part): part is string => Boolean(part?.trim()))
    .join(' ');
  return [
    normalizeForSearch(names),
    patient.fileNumber > 0 ? String(patient.fileNumber) : '',
    ...phoneSearchForms(patient.phone1),
    ...phoneSearchForms(patient.phone2),
  ]
    .filter(Boolean)
    .join(' ');
}

/** The words of a search text that must each occur in a patient's search text. */
export function patientSearchTerms(search: string | null | undefined): string[] {
  return searchWords((search ?? '').slice(0, MAX_SEARCH_LENGTH)).map((word) =>
    PHONE_LIKE.test(word) ? word.replace(/\D/g, '') : word,
  );
}
