import { useContext, useSyncExternalStore } from 'react';
import type { Language } from '../../i18n/languages';
import type { Theme } from './preferences';
import { PreferencesContext } from './preferencesContext';
import type { PreferenceState, PreferenceStore } from './preferenceStore';

export interface PreferencesValue {
  readonly locale: Language;
  readonly theme: Theme;
  readonly setLocale: (locale: Language) => void;
  readonly setTheme: (theme: Theme) => void;
}

/** The store's state, re-rendering on every change (the operating system's dark mode included). */
export function usePreferenceState(store: PreferenceStore): PreferenceState {
  return useSyncExternalStore(store.subscribe, store.getState, store.getState);
}

/** The device's language and theme and their setters; needs the I18nProvider above it. */
export function usePreferences(): PreferencesValue {
  const store = useContext(PreferencesContext);
  if (!store) throw new Error('usePreferences needs an I18nProvider above it');
  const { locale, theme } = usePreferenceState(store);
  return { locale, theme, setLocale: store.setLocale, setTheme: store.setTheme };
}
