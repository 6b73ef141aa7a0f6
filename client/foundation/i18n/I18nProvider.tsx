import { useLayoutEffect, useMemo, type ReactNode } from 'react';
import { catalogues as appCatalogues } from './catalogues';
import { I18nContext, type LocaleValue } from './i18nContext';
import { directionOf, type Language } from './languages';
import { createTranslator, type Catalogues, type TranslationErrorHandler } from './translator';

export interface I18nProviderProps {
  readonly locale: Language;
  readonly catalogues?: Catalogues;
  readonly onError?: TranslationErrorHandler;
  readonly children: ReactNode;
}

/** Untranslatable keys are shown as they are; developers see why in the console. */
const reportQuietly: TranslationErrorHandler = (key, error) => {
  if (import.meta.env.DEV) console.warn(`Cannot translate "${key}"`, error);
};

export function I18nProvider({ locale, catalogues = appCatalogues, onError = reportQuietly, children }: I18nProviderProps) {
  const value = useMemo<LocaleValue>(
    () => ({ locale, dir: directionOf(locale), t: createTranslator(locale, catalogues, onError) }),
    [locale, catalogues, onError],
  );
  // The page's language and direction follow the translator, before the page paints.
  useLayoutEffect(() => {
    const root = document.documentElement;
    root.lang = value.locale;
    root.dir = value.dir;
  }, [value.locale, value.dir]);
  return <I18nContext.Provider value={value}>{children}</I18nContext.Provider>;
}
