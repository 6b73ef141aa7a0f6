import { useRouter, type ErrorComponentProps } from '@tanstack/react-router';
import { ApiError, isTerminalSessionCode, isUnreachable } from '../../api/apiError';
import { useStartServices } from '../../app/servicesContext';
import { useSingleFlight } from '../../hooks/useSingleFlight';
import { useT } from '../../i18n/useLocale';

/** What the signed-in area shows when it cannot open: nothing while the session is ending, else a retry. */
export function ApplicationErrorView({ error, reset }: ErrorComponentProps) {
  const t = useT();
  const router = useRouter();
  const { session } = useStartServices();
  const retry = useSingleFlight();

  if (error instanceof ApiError && isTerminalSessionCode(error.code)) {
    if (session.isEnding() || session.getState().status === 'signedOut') return null;
  }
  const unreachable = isUnreachable(error);

  const tryAgain = () =>
    void retry.run(async () => {
      reset();
      await router.invalidate();
    });

  return (
    <main className="application-error" role="alert">
      <h1>{unreachable ? t('shell.unreachable.title') : t('errors.UNKNOWN')}</h1>
      {unreachable && <p>{t('shell.unreachable.body')}</p>}
      <button type="button" onClick={tryAgain} disabled={retry.busy} aria-busy={retry.busy}>
        {t('common.retry')}
      </button>
    </main>
  );
}
