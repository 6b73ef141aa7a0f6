import { LANGUAGES } from '../../i18n/languages';
import { useT } from '../../i18n/useLocale';
import { ChoiceGroup } from './ChoiceGroup';
import { usePreferences } from './usePreferences';

/** Each language is named in itself, so it can be found whichever language the page is in. */
export function LanguageSwitch() {
  const t = useT();
  const { locale, setLocale } = usePreferences();
  const choices = LANGUAGES.map((language) => ({ value: language, label: t(`language.${language}`), lang: language }));
  return <ChoiceGroup label={t('language.label')} choices={choices} value={locale} onChange={setLocale} />;
}
