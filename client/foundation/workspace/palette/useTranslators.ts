import { useMemo } from 'react';
import { currentCatalogues } from '../../i18n/catalogues';
import { LANGUAGES, type Language } from '../../i18n/languages';
import { createTranslator, type Translate } from '../../i18n/translator';
import { useLocale } from '../../i18n/useLocale';

/** A translator for every language: the page's own, and the others read from their catalogues. */
export function useTranslators(): Readonly<Record<Language, Translate>> {
  const { locale, t } = useLocale();
  return useMemo(() => {
    const entries = LANGUAGES.map((language) => [language, language === locale ? t : createTranslator(language, currentCatalogues())]);
    return Object.fromEntries(entries) as Record<Language, Translate>;
  }, [locale, t]);
}
