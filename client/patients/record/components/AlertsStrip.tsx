import { useT } from '../../../foundation/i18n/useLocale';
import { toApiError } from '../../../foundation/api/toApiError';
import type { AlertItem } from '../alerts';

export interface AlertsStripProps {
  readonly items: readonly AlertItem[];
  readonly error: unknown;
  readonly onRetry: () => void;
  readonly onOpen: (tab: string, record?: string) => void;
}

export function AlertsStrip({ items, error, onRetry, onOpen }: AlertsStripProps) {
  const t = useT();
  if (error) {
    return (
      <div className="record-alerts record-alerts--failed" role="alert">
        <p>{t('patientProfile.alerts.failed')}</p>
        <p>{t(`errors.${toApiError(error).code}`)}</p>
        <button type="button" className="button button--quiet" onClick={onRetry}>
          {t('common.retry')}
        </button>
      </div>
    );
  }
  if (items.length === 0) return null;
  return (
    <ul className="record-alerts" aria-label={t('patientProfile.alerts.label')}>
      {items.map((item) => {
        const text = 'plain' in item.text ? item.text.plain : t(item.text.key, item.text.values);
        const opens = item.opens;
        return (
          <li key={item.key} className={`record-alert record-alert--${item.tone}`}>
            {opens ? (
              <button type="button" className="record-alert__link" onClick={() => onOpen(opens.tab, opens.record)}>
                {text}
              </button>
            ) : (
              text
            )}
          </li>
        );
      })}
    </ul>
  );
}
