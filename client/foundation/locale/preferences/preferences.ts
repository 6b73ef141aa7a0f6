import { FALLBACK_LANGUAGE, matchLanguage, type Language } from '../../i18n/languages';

/** Where the device's preferences live in the local key-value store. */
export const PREFERENCES_KEY = 'corvane.preferences';

export const THEMES = ['light', 'dark', 'system'] as const;
export type Theme = (typeof THEMES)[number];
export type ResolvedTheme = 'light' | 'dark';

export const DEFAULT_THEME: Theme = 'system';

export interface Preferences {
  readonly theme: Theme;
  readonly locale: Language;
}

/** The language a user who never chose one gets: the browser's, when the client speaks it, else English. */
export function defaultLocale(browserLanguage: string | undefined): Language {
  return (browserLanguage === undefined ? null : matchLanguage(browserLanguage)) ?? FALLBACK_LANGUAGE;
}

function isTheme(value: unknown): value is Theme {
  return typeof value === 'string' && (THEMES as readonly string[]).includes(value);
}

function isLanguage(value: unknown): value is Language {
  return value === 'en' || value === 'ar';
}

function readRecord(stored: string | null): Record<string, unknown> {
  if (stored === null) return {};
  try {
    const record: unknown = JSON.parse(stored);
    return typeof record === 'object' && record !== null && !Array.isArray(record) ? (record as Record<string, unknown>) : {};
  } catch {
    return {};
  }
}

/**
 * The preferences in a stored record. Each field that is missing or not one of its values falls back to its default
 * on its own: the system theme, and the given default language.
 */
export function parsePreferences(stored: string | null, fallbackLocale: Language): Preferences {
  const record = readRecord(stored);
  return {
    theme: isTheme(record['theme']) ? record['theme'] : DEFAULT_THEME,
    locale: isLanguage(record['locale']) ? record['locale'] : fallbackLocale,
  };
}

export function serializePreferences(preferences: Preferences): string {
  return JSON.stringify({ theme: preferences.theme, locale: preferences.locale });
}

/** "system" is whatever the operating system's dark-mode setting says right now. */
export function resolveTheme(theme: Theme, systemDark: boolean): ResolvedTheme {
  if (theme === 'system') return systemDark ? 'dark' : 'light';
  return theme;
}
