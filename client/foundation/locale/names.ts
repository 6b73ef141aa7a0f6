import { bilingualName, type Language } from '../i18n/languages';

/** A catalogue record named in both languages: `name` with `nameAr`, or `label` with `labelAr`. */
export type BilingualRecord =
  | { readonly name: string; readonly nameAr?: string | null }
  | { readonly label: string; readonly labelAr?: string | null };

/** The record's name in the language: the Arabic one in Arabic unless it is blank after trimming, else the plain one. */
export function pickName(record: BilingualRecord, locale: Language): string {
  return 'name' in record ? bilingualName(record.name, record.nameAr, locale) : bilingualName(record.label, record.labelAr, locale);
}
