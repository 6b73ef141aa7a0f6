import { useT } from '../../i18n/useLocale';
import { LANGUAGES, type Language } from '../../i18n/languages';

export interface LanguageSwitchProps {
  readonly value: Language;
  readonly onChange: (language: Language) => void;
}

/** The page's language (and so its direction), as a group of two radio buttons. */
export function LanguageSwitch({ value, onChange }: LanguageSwitchProps) {
  const t = useT();
  return (
    <fieldset className="gallery__switch">
      <legend>{t('language.label')}</legend>
      {LANGUAGES.map((language) => (
        <label key={language} lang={language}>
          <input
            type="radio"
            name="gallery-language"
            value={language}
            checked={value === language}
            onChange={() => onChange(language)}
          />
          {t(`language.${language}`)}
        </label>
      ))}
    </fieldset>
  );
}
