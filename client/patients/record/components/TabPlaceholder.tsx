import { useT } from '../../../foundation/i18n/useLocale';

/** The place of a tab whose content comes with a later part of Corvane. */
export function TabPlaceholder() {
  const t = useT();
  return <p className="record-tab__placeholder">{t('shell.comingSoon')}</p>;
}
