import { useLayoutEffect, useMemo, type ReactNode } from 'react';
import { applyDocumentLook } from '../locale/preferences/documentAttributes';
import { PreferencesContext } from '../locale/preferences/preferencesContext';
import { browserPreferenceStore, type PreferenceStore } from '../locale/preferences/preferenceStore';
import { usePreferenceState } from '../locale/preferences/usePreferences';
import { catalogues as appCatalogues } from './catalogues';
import { I18nContext, type LocaleValue } from './i18nContext';
import { directionOf, type Language } from './languages';
import { createTranslator, type Catalogues, type TranslationErrorHandler } from './translator';

export interface I18nProviderProps {
  /** The language until the user chooses one: the browser's language in the app. */
  readonly locale: Language;
  /** The device's preferences; by default the page's own local store and dark-mode setting. */
  readonly preferences?: PreferenceStore;
  readonly catalogues?: Catalogues;
  readonly onError?: TranslationErrorHandler;
  readonly children: ReactNode;
}

/** Untranslatable keys are shown as they are; developers see why in the console. */
const reportQuietly: TranslationErrorHandler = (key, error) => {
  if (import.meta.env.DEV) console.warn(`Cannot translate "${key}"`, error);
};

/**
 * Translates in the language of the device's preferences, and keeps the page's language, direction and theme in
 * step with them before the page paints.
 */
export function I18nProvider({ locale: fallbackLocale, preferences, catalogues = appCatalogues, onError = reportQuietly, children }: I18nProviderProps) {
  const store = useMemo(() => preferences ?? browserPreferenceStore(fallbackLocale), [preferences, fallbackLocale]);
  const { locale, resolvedTheme } = usePreferenceState(store);
  const value = useMemo<LocaleValue>(
    () => ({ locale, dir: directionOf(locale), t: createTranslator(locale, catalogues, onError) }),
    [locale, catalogues, onError],
  );
  useLayoutEffect(() => {
    applyDocumentLook(document.documentElement, { locale, theme: resolvedTheme });
  }, [locale, resolvedTheme]);
  return (
    <PreferencesContext.Provider value={store}>
      <I18nContext.Provider value={value}>{children}</I18nContext.Provider>
    </PreferencesContext.Provider>
  );
}
