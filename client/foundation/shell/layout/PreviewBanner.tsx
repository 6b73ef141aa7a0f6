import { useLocale } from '../../i18n/useLocale';
import { pickName } from '../../locale/names';
import { useShell } from '../context/useShell';

/** Says so while an owner looks at the app as one of the clinic's groups sees it. */
export function PreviewBanner() {
  const { t, locale } = useLocale();
  const { me } = useShell();
  if (!me.previewGroup) return null;
  return (
    <p className="preview-banner" role="status">
      {t('shell.previewing', { group: pickName(me.previewGroup, locale) })}
    </p>
  );
}
