import { useLocale } from '../../../foundation/i18n/useLocale';
import { InAppLink } from '../../../foundation/workspace/links/InAppLink';
import { isolate } from '../../../foundation/locale/isolate';
import { patientDisplayNames, usePhoneDisplay } from '../../public';
import type { DuplicateCheck } from '../useDuplicateCheck';

/** The live duplicate check: its progress, then the possible duplicates with the reasons they match. */
export function DuplicatePanel({ check }: { readonly check: DuplicateCheck }) {
  const { t, locale } = useLocale();
  const phone = usePhoneDisplay();
  if (check.kind === 'idle') return <div className="patient-form__duplicates" aria-live="polite" />;
  if (check.kind === 'checking') {
    return (
      <div className="patient-form__duplicates" aria-live="polite">
        <p className="field-hint">{t('patientForm.duplicates.checking')}</p>
      </div>
    );
  }
  return (
    <section className="patient-form__duplicates patient-form__duplicates--found" aria-live="polite" aria-labelledby="patient-duplicates-title">
      <h2 id="patient-duplicates-title" className="patient-form__duplicates-title">
        {t('patientForm.duplicates.title')}
      </h2>
      <p className="field-hint">{t('patientForm.duplicates.hint')}</p>
      <ul className="patient-form__duplicate-list">
        {check.duplicates.map((duplicate, index) => {
          const file =
            duplicate.fileNumber > 0 ? t('patientForm.duplicates.file', { fileNumber: duplicate.fileNumber }) : t('patientForm.duplicates.temporary');
          return (
            <li key={duplicate.patient?.id ?? `outside-${index}`} className="patient-form__duplicate">
              {duplicate.patient ? (
                <>
                  <InAppLink to={`/patients/${encodeURIComponent(duplicate.patient.id)}`}>
                    {patientDisplayNames(duplicate.patient, locale).primary}
                  </InAppLink>
                  <span>
                    {[file, duplicate.branchName, duplicate.patient.phone1 ? isolate(phone(duplicate.patient.phone1)) : null].filter(Boolean).join(' · ')}
                  </span>
                </>
              ) : (
                <span>{t('patientForm.duplicates.outside', { fileNumber: duplicate.fileNumber, branch: duplicate.branchName })}</span>
              )}
              <span className="patient-form__badges">
                {duplicate.matchedOn.map((reason) => (
                  <span key={reason} className="patient-form__badge">
                    {t(`patientForm.duplicates.${reason}`)}
                  </span>
                ))}
              </span>
            </li>
          );
        })}
      </ul>
    </section>
  );
}
