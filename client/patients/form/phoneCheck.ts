import { normalizeForSearch } from '@corvane/search-text';
import { isSupportedCountry, parsePhoneNumberFromString, type CountryCode } from 'libphonenumber-js/max';
import { normalizeDigits } from '../../foundation/locale/numbers/digits';

export type PhoneCheck = { readonly kind: 'empty' } | { readonly kind: 'valid'; readonly e164: string } | { readonly kind: 'invalid' };

/** How a typed phone will be read: ASCII digits, folded, trimmed and parsed with the clinic's country as default. */
export function checkPhone(typed: string, country: string | null | undefined): PhoneCheck {
  const text = normalizeForSearch(normalizeDigits(typed)).trim();
  if (text === '') return { kind: 'empty' };
  const region = country && isSupportedCountry(country) ? (country as CountryCode) : undefined;
  const parsed = parsePhoneNumberFromString(text, region);
  return parsed?.isValid() ? { kind: 'valid', e164: parsed.number } : { kind: 'invalid' };
}
