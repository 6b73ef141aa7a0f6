import { Link } from '@tanstack/react-router';
import { useT } from '../../../foundation/i18n/useLocale';

export function RecordNotFound() {
  const t = useT();
  return (
    <section className="card record-not-found" role="alert">
      <h2>{t('patientProfile.notFound.title')}</h2>
      <p>{t('patientProfile.notFound.body')}</p>
      <Link to="/patients" className="button">
        {t('patientProfile.notFound.back')}
      </Link>
    </section>
  );
}
