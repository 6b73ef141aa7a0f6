import { normalizeForSearch } from '@corvane/search-text';
import { isSupportedCountry, parsePhoneNumberFromString, type CountryCode } from 'libphonenumber-js/max';

export interface StoredPhone {
  /** E.164 when the text reads as a valid number, else the text as typed. */
  phone: string;
  valid: boolean;
}

/**
 * How a typed phone is stored: digits of any script turned to ASCII, then read with the clinic's country as the
 * default region (when it is a known one). A number that does not read is kept as typed and marked not valid.
 */
export function storedPhone(typed: string, clinicCountry: string | null): StoredPhone {
  const text = normalizeForSearch(typed).trim();
  const region = clinicCountry && isSupportedCountry(clinicCountry) ? (clinicCountry as CountryCode) : undefined;
  const parsed = parsePhoneNumberFromString(text, region);
  return parsed?.isValid() ? { phone: parsed.number, valid: true } : { phone: typed, valid: false };
}
