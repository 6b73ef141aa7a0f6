import type { ReactNode } from 'react';
import { dayLabel } from '../../../foundation/locale/dates/calendarDays';
import { nameLanguage, patientDisplayNames } from '../../../foundation/patientNames/displayNames';
import { useLocale } from '../../../foundation/i18n/useLocale';
import { useShell } from '../../../foundation/shell/context/useShell';
import { InAppLink } from '../../../foundation/workspace/links/InAppLink';
import type { PatientListItemFragment } from '../../../src/gql/graphql';
import { PhoneText } from '../../phone/PhoneText';
import type { ColumnId } from '../columns';

export interface PatientCellProps {
  readonly column: ColumnId;
  readonly patient: PatientListItemFragment;
  /** The review column's actions. */
  readonly review?: ReactNode;
}

/** One cell of a patient row. */
export function PatientCell({ column, patient, review }: PatientCellProps) {
  const { t, locale } = useLocale();
  const { formatters } = useShell();
  const none = t('patients.directory.table.none');
  switch (column) {
    case 'patient': {
      const { primary, secondary } = patientDisplayNames(patient, locale);
      return (
        <InAppLink to={`/patients/${encodeURIComponent(patient.id)}`} className="directory-table__name" tabIndex={-1}>
          <span lang={nameLanguage(primary)} dir="auto">{primary}</span>
          {secondary !== null && (
            <span className="directory-table__secondary" lang={nameLanguage(secondary)} dir="auto">
              {secondary}
            </span>
          )}
        </InAppLink>
      );
    }
    case 'fileNumber':
      if (patient.isPending) return <>{none}</>;
      if (patient.fileNumber === 0) return <span className="directory-badge">{t('patients.directory.table.temporary')}</span>;
      return <>{formatters.number(patient.fileNumber)}</>;
    case 'phone':
      return patient.phone1 ? <PhoneText phone={patient.phone1} /> : null;
    case 'gender':
      return patient.gender ? <>{t(`patients.directory.gender.${patient.gender}`)}</> : null;
    case 'age':
      return patient.age === null ? null : <>{formatters.number(patient.age)}</>;
    case 'practitioner':
      return patient.practitioner ? <span dir="auto">{patient.practitioner.name}</span> : null;
    case 'tags':
      return (
        <span className="directory-tags">
          {patient.tags.map((tag) => (
            <span key={tag.id} className="directory-tag" dir="auto">
              <span className="directory-tag__dot" style={{ backgroundColor: tag.color }} aria-hidden="true" />
              {tag.name}
            </span>
          ))}
        </span>
      );
    case 'branch':
      return <span dir="auto">{patient.branch.name}</span>;
    case 'lastVisit':
      return patient.lastAppointmentAt ? <>{formatters.date(patient.lastAppointmentAt)}</> : null;
    case 'nextVisit':
      return patient.nextAppointmentAt ? <>{formatters.date(patient.nextAppointmentAt)}</> : null;
    case 'createdAt':
      return <>{formatters.date(patient.createdAt)}</>;
    case 'dueDate':
      return patient.dueDate ? <>{dayLabel(patient.dueDate, locale)}</> : null;
    case 'dueNote':
      return patient.dueNote ? <span dir="auto">{patient.dueNote}</span> : null;
    case 'status':
      if (patient.isPending) return <>{t('patients.directory.table.pendingStatus')}</>;
      return <>{t(patient.isDisabled ? 'patients.directory.table.disabledStatus' : 'patients.directory.table.activeStatus')}</>;
    case 'review':
      return <>{review}</>;
  }
}
