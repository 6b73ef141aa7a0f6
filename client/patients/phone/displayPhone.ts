import { getCountries, parsePhoneNumberFromString, type CountryCode } from 'libphonenumber-js/max';

// Currencies shared by several countries, or of no country at all: they tell nothing about the clinic's region.
const NO_REGION_CURRENCIES = new Set(['USD', 'EUR', 'XAF', 'XOF', 'XCD', 'XPF', 'ANG', 'XDR']);
const KNOWN_REGIONS: ReadonlySet<string> = new Set(getCountries());

/** The clinic's phone region, read from its currency code; null when the currency names no single region. */
export function regionFromCurrency(currency: string): CountryCode | null {
  const code = currency.trim().toUpperCase();
  if (code.length !== 3 || NO_REGION_CURRENCIES.has(code)) return null;
  const region = code.slice(0, 2);
  return KNOWN_REGIONS.has(region) ? (region as CountryCode) : null;
}

/**
 * A stored phone as the clinic reads it: an international number of the clinic's own region in national form, any
 * other international number in international form, and anything else exactly as stored.
 */
export function displayPhone(stored: string, region: CountryCode | null): string {
  const trimmed = stored.trim();
  if (!trimmed.startsWith('+')) return stored;
  const parsed = parsePhoneNumberFromString(trimmed);
  if (!parsed || !parsed.isPossible()) return stored;
  return region !== null && parsed.country === region ? parsed.formatNational() : parsed.formatInternational();
}
