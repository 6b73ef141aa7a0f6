import { useLayoutEffect, useMemo, useSyncExternalStore, type ReactNode } from 'react';
import { applyDocumentLook } from '../locale/preferences/documentAttributes';
import { PreferencesContext } from '../locale/preferences/preferencesContext';
import { browserPreferenceStore, type PreferenceStore } from '../locale/preferences/preferenceStore';
import { usePreferenceState } from '../locale/preferences/usePreferences';
import { brandPalette } from '../shell/brand/brandPalette';
import { applyBrandPalette, removeBrandPalette } from '../shell/brand/brandProperties';
import { useBrandColours } from '../shell/brand/brandStore';
import { currentCatalogues, subscribeToCatalogues } from './catalogues';
import { I18nContext, type LocaleValue } from './i18nContext';
import { directionOf, type Language } from './languages';
import { createTranslator, type Catalogues, type TranslationErrorHandler } from './translator';

export interface I18nProviderProps {
  /** The language until the user chooses one: the browser's language in the app. */
  readonly locale: Language;
  /** The device's preferences; by default the page's own local store and dark-mode setting. */
  readonly preferences?: PreferenceStore;
  /** Fixed catalogues; by default the app's, which grow as modules load their texts. */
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
 * step with them before the page paints, together with the signed-in clinic's accent colours for that theme.
 */
export function I18nProvider({ locale: fallbackLocale, preferences, catalogues: fixed, onError = reportQuietly, children }: I18nProviderProps) {
  const loaded = useSyncExternalStore(subscribeToCatalogues, currentCatalogues);
  const catalogues = fixed ?? loaded;
  const store = useMemo(() => preferences ?? browserPreferenceStore(fallbackLocale), [preferences, fallbackLocale]);
  const { locale, resolvedTheme } = usePreferenceState(store);
  const value = useMemo<LocaleValue>(
    () => ({ locale, dir: directionOf(locale), t: createTranslator(locale, catalogues, onError) }),
    [locale, catalogues, onError],
  );
  useLayoutEffect(() => {
    applyDocumentLook(document.documentElement, { locale, theme: resolvedTheme });
  }, [locale, resolvedTheme]);
  const brandColours = useBrandColours();
  const palette = useMemo(() => (brandColours === null ? null : brandPalette(brandColours, resolvedTheme)), [brandColours, resolvedTheme]);
  useLayoutEffect(() => {
    if (palette === null) return undefined;
    const root = document.documentElement;
    applyBrandPalette(root, palette);
    return () => removeBrandPalette(root);
  }, [palette]);
  return (
    <PreferencesContext.Provider value={store}>
      <I18nContext.Provider value={value}>{children}</I18nContext.Provider>
    </PreferencesContext.Provider>
  );
}
