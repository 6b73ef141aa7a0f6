import type { Language } from '../../i18n/languages';
import {
  parsePreferences,
  PREFERENCES_KEY,
  resolveTheme,
  serializePreferences,
  type Preferences,
  type ResolvedTheme,
  type Theme,
} from './preferences';

/** The part of the local key-value store the preferences use. */
export type PreferenceStorage = Pick<Storage, 'getItem' | 'setItem'>;

/** The operating system's dark-mode setting, as the page sees it. */
export type ColorSchemeQuery = Pick<MediaQueryList, 'matches' | 'addEventListener' | 'removeEventListener'>;

export interface PreferenceState extends Preferences {
  /** The theme on screen: "system" resolved against the operating system's setting. */
  readonly resolvedTheme: ResolvedTheme;
}

export interface PreferenceStore {
  getState(): PreferenceState;
  /** Calls the listener after every change; the operating system's setting is only watched while someone listens. */
  subscribe(listener: () => void): () => void;
  setLocale(locale: Language): void;
  setTheme(theme: Theme): void;
}

export interface PreferenceStoreOptions {
  /** Null when the page has no usable store: the preferences then last for the page only. */
  readonly storage: PreferenceStorage | null;
  /** The language when none is stored. */
  readonly fallbackLocale: Language;
  readonly colorScheme: ColorSchemeQuery | null;
}

export function createPreferenceStore({ storage, fallbackLocale, colorScheme }: PreferenceStoreOptions): PreferenceStore {
  const listeners = new Set<() => void>();
  let preferences = parsePreferences(readStored(storage), fallbackLocale);
  let state = withResolvedTheme(preferences, colorScheme);

  const publish = (): void => {
    state = withResolvedTheme(preferences, colorScheme);
    for (const listener of [...listeners]) listener();
  };

  const change = (next: Preferences): void => {
    if (next.locale === preferences.locale && next.theme === preferences.theme) return;
    preferences = next;
    writeStored(storage, serializePreferences(next));
    publish();
  };

  const onSchemeChange = (): void => {
    if (preferences.theme === 'system') publish();
  };

  return {
    getState: () => state,
    subscribe(listener) {
      if (listeners.size === 0) {
        colorScheme?.addEventListener('change', onSchemeChange);
        // The setting may have changed while nobody was watching.
        if (withResolvedTheme(preferences, colorScheme).resolvedTheme !== state.resolvedTheme) {
          state = withResolvedTheme(preferences, colorScheme);
        }
      }
      listeners.add(listener);
      return () => {
        listeners.delete(listener);
        if (listeners.size === 0) colorScheme?.removeEventListener('change', onSchemeChange);
      };
    },
    setLocale: (locale) => change({ ...preferences, locale }),
    setTheme: (theme) => change({ ...preferences, theme }),
  };
}

function withResolvedTheme(preferences: Preferences, colorScheme: ColorSchemeQuery | null): PreferenceState {
  return { ...preferences, resolvedTheme: resolveTheme(preferences.theme, colorScheme?.matches ?? false) };
}

// A store that is full, disabled or refused by the browser must never stop the page: such failures are ignored.
function readStored(storage: PreferenceStorage | null): string | null {
  try {
    return storage?.getItem(PREFERENCES_KEY) ?? null;
  } catch {
    return null;
  }
}

function writeStored(storage: PreferenceStorage | null, text: string): void {
  try {
    storage?.setItem(PREFERENCES_KEY, text);
  } catch {
    // ignored, as above
  }
}

/** The page's own store and dark-mode setting, where the page can reach them. */
export function browserPreferenceStore(fallbackLocale: Language): PreferenceStore {
  let storage: PreferenceStorage | null = null;
  try {
    storage = window.localStorage;
  } catch {
    storage = null;
  }
  const colorScheme = typeof window.matchMedia === 'function' ? window.matchMedia('(prefers-color-scheme: dark)') : null;
  return createPreferenceStore({ storage, fallbackLocale, colorScheme });
}
