import { Link } from '@tanstack/react-router';
import { useLocale } from '../../../foundation/i18n/useLocale';
import { useShell } from '../../../foundation/shell/context/useShell';
import type { PatientProfileFieldsFragment } from '../../../src/gql/graphql';
import { PhoneText } from '../../phone/PhoneText';
import { patientDisplayNames } from '../../public';
import { overviewSections, type OverviewRow, type OverviewValue } from '../overview';
import { enumLabel, fieldLabel } from '../patientLabels';
import { formatMonthDay, formatPlainDate } from '../plainDates';

export function OverviewTab({ patient }: { readonly patient: PatientProfileFieldsFragment }) {
  const { t, locale } = useLocale();
  const { formatters } = useShell();
  const referredBy = patient.referredByPatient ? patientDisplayNames(patient.referredByPatient, locale).primary : null;
  const sections = overviewSections(patient, referredBy);
  const regions = new Intl.DisplayNames([formatters.localeTag], { type: 'region' });

  const labelOf = (label: OverviewRow['label']) =>
    'field' in label ? fieldLabel(t, label.field)
    : 'key' in label ? t(label.key)
    : enumLabel(t, label);

  const valueOf = (value: OverviewValue) => {
    if ('text' in value) return value.text;
    if ('lines' in value) return value.lines.map((line) => <div key={line}><PhoneText phone={line} /></div>);
    if ('phone' in value) return <PhoneText phone={value.phone} />;
    if ('enumGroup' in value) return enumLabel(t, value);
    if ('region' in value) return regions.of(value.region) ?? value.region;
    if ('plainDate' in value) return formatPlainDate(formatters.localeTag, value.plainDate, 'long');
    if ('monthDay' in value) return formatMonthDay(formatters.localeTag, value.monthDay[0], value.monthDay[1]);
    if ('date' in value) return formatters.date(value.date);
    if ('dateTime' in value) return formatters.dateTime(value.dateTime);
    return (
      <Link to="/patients/$patientId" params={{ patientId: value.patient.id }}>
        {value.patient.name}
      </Link>
    );
  };

  if (sections.length === 0) return <p className="record-tab__empty">{t('patientProfile.overview.empty')}</p>;
  return (
    <div className="record-overview">
      {sections.map((section) => (
        <section key={section.id} className="record-overview__section card" aria-labelledby={`overview-${section.id}`}>
          <h3 id={`overview-${section.id}`}>{t(`patientProfile.overview.${section.id}`)}</h3>
          <dl className="record-fields">
            {section.rows.map((row, index) => (
              <div key={index} className="record-fields__row">
                <dt>{labelOf(row.label)}</dt>
                <dd>
                  {valueOf(row.value)}
                  {row.invalidPhone && <div className="record-fields__note">{t('patientProfile.overview.invalidPhone')}</div>}
                </dd>
              </div>
            ))}
          </dl>
        </section>
      ))}
    </div>
  );
}
