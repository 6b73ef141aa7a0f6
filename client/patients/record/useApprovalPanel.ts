import { useQuery } from '@apollo/client/react';
import { useMemo } from 'react';
import { useLocale } from '../../foundation/i18n/useLocale';
import { useShell } from '../../foundation/shell/context/useShell';
import {
  PatientSelfRegistrationDocument,
  RegistrationDuplicatesDocument,
  type PatientProfileFieldsFragment,
  type PatientInput,
} from '../../src/gql/graphql';
import { patientDisplayNames, usePhoneDisplay } from '../public';
import { duplicateLead, registrationSentence } from './approval';
import { enumLabel } from './patientLabels';
import { formatPlainDate } from './plainDates';

/** How a pending patient registered, what they entered, and the existing patients they may duplicate. */
export function useApprovalPanel(patient: PatientProfileFieldsFragment) {
  const { t, locale } = useLocale();
  const { formatters } = useShell();
  const phoneText = usePhoneDisplay();
  const registration = useQuery(PatientSelfRegistrationDocument, { variables: { id: patient.id } });
  const probe: PatientInput = useMemo(
    () => ({
      firstName: patient.firstName,
      lastName: patient.lastName,
      firstNameEn: patient.firstNameEn,
      lastNameEn: patient.lastNameEn,
      birthDate: patient.birthDate,
      phone1: patient.phone1,
      nationalId: patient.nationalId,
    }),
    [patient],
  );
  const duplicates = useQuery(RegistrationDuplicatesDocument, { variables: { input: probe, excludeId: patient.id } });

  const names = patientDisplayNames(patient, locale);
  const record = registration.data?.patient.selfRegistration ?? null;
  const sentence = registrationSentence(record);
  const story = t(sentence.key, {
    name: names.primary,
    date: record ? formatters.date(record.registeredAt) : '',
    link: sentence.link ?? '',
  });
  const notGiven = t('patientProfile.approval.notGiven');
  const birth = patient.birthDate ? formatPlainDate(formatters.localeTag, patient.birthDate) : null;
  const entered = [
    { label: t('patientProfile.approval.name'), value: [names.primary, names.secondary].filter(Boolean).join(' · ') || notGiven },
    {
      label: t('patientProfile.approval.phone'),
      value: patient.phone1 ? phoneText(patient.phone1) : notGiven,
      note: patient.phone1 && !patient.phone1Valid ? t('patientProfile.approval.invalidPhone') : null,
    },
    {
      label: t('patientProfile.approval.birthDate'),
      value:
        birth && patient.age !== null && patient.age !== undefined
          ? t('patientProfile.approval.birthDateWithAge', { date: birth, age: t('patientProfile.header.age', { age: patient.age }) })
          : (birth ?? notGiven),
    },
    { label: t('patientProfile.approval.gender'), value: patient.gender ? enumLabel(t, { enumGroup: 'gender', value: patient.gender }) : notGiven },
  ];
  const matches = (duplicates.data?.patientDuplicates ?? []).map((duplicate, index) => ({
    key: duplicate.patient?.id ?? `outside-${index}`,
    lead: t(duplicateLead(duplicate.matchedOn)),
    patient: duplicate.patient,
    text: duplicate.patient
      ? t('patientProfile.approval.duplicateFile', { fileNumber: duplicate.fileNumber })
      : t('patientProfile.approval.duplicateElsewhere', { branch: duplicate.branchName, fileNumber: duplicate.fileNumber }),
  }));
  return { story, entered, matches };
}
