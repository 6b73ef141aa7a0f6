import { useLocation } from '@tanstack/react-router';
import { useT } from '../../i18n/useLocale';
import { useNow } from '../../locale/dates/useNow';
import { useShell } from '../context/useShell';
import { owningModule } from '../modules/modules';

/** The label of the module that owns the address, with today's date in the clinic's time zone below it. */
export function PageHeading() {
  const t = useT();
  const { formatters } = useShell();
  const pathname = useLocation({ select: (location) => location.pathname });
  const now = useNow(60_000);
  const module = owningModule(pathname);
  return (
    <div className="page-heading">
      <h1>{module ? t(module.labelKey) : t('shell.appName')}</h1>
      <p className="page-heading__date">{formatters.date(now, 'full')}</p>
    </div>
  );
}
