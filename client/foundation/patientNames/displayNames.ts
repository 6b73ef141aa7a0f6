import type { Language } from '../i18n/languages';
import { isArabicText } from './arabicText';
import { patientInitials } from './initials';

/** The name fields a patient record carries. */
export interface PatientNameFields {
  readonly displayName: string;
  readonly firstName?: string | null;
  readonly lastName?: string | null;
  readonly firstNameEn?: string | null;
  readonly lastNameEn?: string | null;
}

export interface PatientDisplayNames {
  /** The name to show first: the one written in the interface's script when there is one. */
  readonly primary: string;
  /** The other name, when the patient has a different one. */
  readonly secondary: string | null;
  /** The primary name's initials, for an avatar. */
  readonly initials: string;
}

/** The language tag a name is shown with, so that mixed scripts lay out correctly. */
export function nameLanguage(name: string): Language {
  return isArabicText(name) ? 'ar' : 'en';
}

function joinName(first: string | null | undefined, last: string | null | undefined): string {
  return [first, last]
    .map((part) => part?.trim() ?? '')
    .filter((part) => part !== '')
    .join(' ');
}

/**
 * The patient's names for an interface language: the Arabic-script name (first and last name) and the English one
 * (the English first and last name), ordered for the interface, blanks dropped. The primary name is the first whose
 * script matches the interface, else the first there is, else the record's display name; the secondary name is the
 * other one when it differs; the initials come from the primary name.
 */
export function patientDisplayNames(patient: PatientNameFields, language: Language): PatientDisplayNames {
  const arabic = joinName(patient.firstName, patient.lastName);
  const english = joinName(patient.firstNameEn, patient.lastNameEn);
  const candidates = (language === 'ar' ? [arabic, english] : [english, arabic]).filter((name) => name !== '');
  const wantArabic = language === 'ar';
  const primary =
    candidates.find((name) => isArabicText(name) === wantArabic) ?? candidates[0] ?? patient.displayName;
  const other = candidates.find((name) => name !== primary);
  return { primary, secondary: other ?? null, initials: patientInitials(primary) };
}
