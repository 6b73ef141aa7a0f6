import { QueryErrorNotice } from '../../../foundation/api/QueryErrorNotice';
import { useT } from '../../../foundation/i18n/useLocale';
import { useShell } from '../../../foundation/shell/context/useShell';
import { logChanges, logValueText } from '../logs/logValues';
import { useLogs } from '../logs/useLogs';
import { logFieldLabel } from '../patientLabels';

export function LogsTab({ patientId }: { readonly patientId: string }) {
  const t = useT();
  const { formatters } = useShell();
  const logs = useLogs(patientId);

  const valueText = (value: unknown) => logValueText(value) ?? t('patientProfile.logs.emptyValue');

  if (logs.error) return <QueryErrorNotice error={logs.error} onRetry={logs.retry} />;
  if (!logs.loading && logs.items.length === 0) return <p className="record-tab__empty">{t('patientProfile.logs.none')}</p>;
  return (
    <div className="record-logs">
      <ol className="record-logs__list">
        {logs.items.map((entry) => (
          <li key={entry.id} className="record-logs__entry">
            <p className="record-logs__title">
              {t('patientProfile.logs.entry', {
                action: t(`patientProfile.logs.action.${entry.action}`),
                name: entry.actorName?.trim() || t('patientProfile.logs.someone'),
              })}{' '}
              <time dateTime={entry.createdAt}>{formatters.dateTime(entry.createdAt)}</time>
            </p>
            <ul className="record-logs__changes">
              {logChanges(entry.changes).map((change) => (
                <li key={change.field}>
                  {t('patientProfile.logs.change', { field: logFieldLabel(t, change.field), from: valueText(change.from), to: valueText(change.to) })}
                </li>
              ))}
            </ul>
          </li>
        ))}
      </ol>
      {logs.pages > 1 && (
        <nav className="record-logs__pages">
          <button type="button" className="button button--quiet" disabled={logs.page <= 1} onClick={() => logs.setPage(logs.page - 1)}>
            {t('patientProfile.logs.previous')}
          </button>
          <span>{t('patientProfile.logs.page', { page: logs.page, pages: logs.pages })}</span>
          <button type="button" className="button button--quiet" disabled={logs.page >= logs.pages} onClick={() => logs.setPage(logs.page + 1)}>
            {t('patientProfile.logs.next')}
          </button>
        </nav>
      )}
    </div>
  );
}
