import { useT } from '../../i18n/useLocale';

export function NotFoundScreen() {
  const t = useT();
  return (
    <main className="not-found">
      <h1>{t('shell.notFound.title')}</h1>
      <p>{t('shell.notFound.body')}</p>
    </main>
  );
}
