import { useT } from '../../i18n/useLocale';
import { ChoiceGroup } from './ChoiceGroup';
import { THEMES } from './preferences';
import { usePreferences } from './usePreferences';

export function ThemeSwitch() {
  const t = useT();
  const { theme, setTheme } = usePreferences();
  const choices = THEMES.map((value) => ({ value, label: t(`theme.${value}`) }));
  return <ChoiceGroup label={t('theme.label')} choices={choices} value={theme} onChange={setTheme} />;
}
