import { lookUp } from '../../foundation/i18n/catalogue';
import { catalogues } from '../../foundation/i18n/catalogues';
import type { Translate } from '../../foundation/i18n/translator';

/** "startsOn" reads "Starts on", "FATHER" reads "Father": the words of a name without a label. */
export function nameAsWords(name: string): string {
  const words = /^[A-Z0-9_]+$/.test(name)
    ? name.replace(/_/g, ' ')
    : name.replace(/([a-z0-9])([A-Z])/g, '$1 $2').replace(/([A-Z])([A-Z][a-z])/g, '$1 $2');
  const lower = words.toLowerCase();
  return lower.charAt(0).toUpperCase() + lower.slice(1);
}

/** Whether the catalogue has a message at the key (English is every language's fallback). */
export function hasMessage(key: string): boolean {
  return lookUp(catalogues.en, key) !== undefined;
}

/**
 * A shared patient label (`patient.<group>.<name>`, for example `patient.field.phone1` or `patient.gender.MALE`);
 * until the shared catalogue has one, the name in words.
 */
export function patientLabel(t: Translate, group: string, name: string, values?: Record<string, string>): string {
  const key = `patient.${group}.${name}`;
  return hasMessage(key) ? t(key, values) : nameAsWords(name);
}
