export const LANGUAGES = ['en', 'ar'] as const;
export type Language = (typeof LANGUAGES)[number];
export type Direction = 'ltr' | 'rtl';

export const FALLBACK_LANGUAGE: Language = 'en';

const RIGHT_TO_LEFT: ReadonlySet<string> = new Set(['ar', 'he', 'fa', 'ur', 'ps', 'sd', 'ug', 'yi', 'dv', 'ckb']);

/** The part of a language tag before the first "-" or "_", lower-cased. */
export function primarySubtag(tag: string): string {
  return (tag.split(/[-_]/, 1)[0] ?? '').toLowerCase();
}

/** One of the client's languages for a tag, or null when the client does not speak it. */
export function matchLanguage(tag: string): Language | null {
  const primary = primarySubtag(tag);
  return (LANGUAGES as readonly string[]).includes(primary) ? (primary as Language) : null;
}

export function directionOf(tag: string): Direction {
  return RIGHT_TO_LEFT.has(primarySubtag(tag)) ? 'rtl' : 'ltr';
}

/** The tag numbers and messages are formatted with: Arabic keeps Latin digits. */
export function formattingTag(language: Language): string {
  return language === 'ar' ? 'ar-u-nu-latn' : 'en';
}

/** A record's name in the language: the Arabic one in Arabic unless it is blank, otherwise the plain one. */
export function bilingualName(plain: string, arabic: string | null | undefined, language: Language): string {
  return language === 'ar' && arabic && arabic.trim() !== '' ? arabic : plain;
}
