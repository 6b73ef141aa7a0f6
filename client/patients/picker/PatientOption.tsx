import type { ReactNode } from 'react';
import type { PatientOptionFieldsFragment } from '../../src/gql/graphql';
import { useLocale } from '../../foundation/i18n/useLocale';
import { nameLanguage, patientDisplayNames } from '../../foundation/patientNames/displayNames';
import { PhoneText } from '../phone/PhoneText';

export interface PatientOptionProps {
  readonly id: string;
  readonly patient: PatientOptionFieldsFragment;
  readonly active: boolean;
  readonly onHover: () => void;
  readonly onChoose: () => void;
}

/** One search result: the names, a disabled badge, and file number · phone · branch. */
export function PatientOption({ id, patient, active, onHover, onChoose }: PatientOptionProps) {
  const { locale, t } = useLocale();
  const { primary, secondary } = patientDisplayNames(patient, locale);
  const details: ReactNode[] = [
    patient.fileNumber > 0 ? <bdi>{t('patients.picker.fileNumber', { fileNumber: String(patient.fileNumber) })}</bdi> : null,
    patient.phone1 ? <PhoneText phone={patient.phone1} /> : null,
    <bdi>{patient.branch.name}</bdi>,
  ].filter((part) => part !== null);
  return (
    <div
      id={id}
      role="option"
      aria-selected={active}
      className="patient-picker__option"
      // Keeps the focus in the text box, which would otherwise close the list before the click lands.
      onMouseDown={(event) => event.preventDefault()}
      onMouseMove={active ? undefined : onHover}
      onClick={onChoose}
    >
      <span className="patient-picker__names">
        <span className="patient-picker__primary" lang={nameLanguage(primary)} dir="auto">
          {primary}
        </span>
        {secondary !== null && (
          <span className="patient-picker__secondary" lang={nameLanguage(secondary)} dir="auto">
            {secondary}
          </span>
        )}
        {patient.isDisabled && <span className="patient-picker__badge">{t('patients.picker.disabled')}</span>}
      </span>
      <span className="patient-picker__details">
        {details.map((part, index) => (
          <span key={index}>
            {index > 0 && <span aria-hidden="true"> · </span>}
            {part}
          </span>
        ))}
      </span>
    </div>
  );
}
