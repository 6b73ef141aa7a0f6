import { useT } from '../i18n/useLocale';
import { toApiError } from './toApiError';

export interface QueryErrorNoticeProps {
  readonly error: unknown;
  readonly onRetry: () => void;
}

/** The message of a failed query's code, with a button that runs the query again. */
export function QueryErrorNotice({ error, onRetry }: QueryErrorNoticeProps) {
  const t = useT();
  return (
    <div className="query-error" role="alert">
      <p>{t(`errors.${toApiError(error).code}`)}</p>
      <button type="button" className="button" onClick={onRetry}>
        {t('common.retry')}
      </button>
    </div>
  );
}
