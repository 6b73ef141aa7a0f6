import { useT } from '../../i18n/useLocale';

export function PendingView() {
  const t = useT();
  return (
    <div className="pending-view" role="status">
      {t('common.loading')}
    </div>
  );
}
