import { useT } from '../../i18n/useLocale';

export function NotFoundView() {
  const t = useT();
  return (
    <section className="shell-notice" aria-labelledby="not-found-title">
      <h2 id="not-found-title">{t('shell.notFound.title')}</h2>
      <p>{t('shell.notFound.body')}</p>
    </section>
  );
}
