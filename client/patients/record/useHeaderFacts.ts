import { useQuery } from '@apollo/client/react';
import { useMemo } from 'react';
import { Temporal } from 'temporal-polyfill';
import { patientDisplayNames, usePhoneDisplay } from '../public';
import { useLocale } from '../../foundation/i18n/useLocale';
import { isolate } from '../../foundation/locale/isolate';
import { hasAnyOf } from '../../foundation/shell/access/accessLevel';
import { useShell } from '../../foundation/shell/context/useShell';
import { PatientNextRecallDocument, type PatientProfileFieldsFragment } from '../../src/gql/graphql';
import { enumLabel } from './patientLabels';
import { formatPlainDate, isBeforeToday } from './plainDates';

export interface HeaderPermissions {
  readonly edit: boolean;
  readonly assignFileNumber: boolean;
  readonly delete: boolean;
  readonly approve: boolean;
  readonly reject: boolean;
  readonly seeRecall: boolean;
}

export type Badge = 'pending' | 'temporary' | 'disabled';

/** What the header shows of a patient, and which of its actions the user may take. */
export function useHeaderFacts(patient: PatientProfileFieldsFragment, allowDelete: boolean) {
  const { locale, t } = useLocale();
  const { granted, formatters, me } = useShell();
  const phoneText = usePhoneDisplay();
  const timeZone = me.company.timeZone;
  const isPending = patient.isPending;

  const may: HeaderPermissions = useMemo(() => {
    const edit = hasAnyOf(granted, ['EDIT_PATIENTS_DETAILS', 'EDIT_PATIENT']);
    const approve = hasAnyOf(granted, 'CONFIRM_PATIENT_DETAILS');
    return {
      edit,
      assignFileNumber: hasAnyOf(granted, 'EDIT_PATIENT_ID') && !isPending,
      delete: hasAnyOf(granted, 'DELETE_PATIENTS_DETAILS') && allowDelete,
      approve,
      reject: approve && allowDelete,
      seeRecall: hasAnyOf(granted, 'VIEW_PATIENTS_REMINDER'),
    };
  }, [granted, isPending, allowDelete]);

  const recall = useQuery(PatientNextRecallDocument, { variables: { id: patient.id }, skip: !may.seeRecall });
  const nextRecall = recall.data?.patient.nextRecallDueOn ?? null;

  const names = patientDisplayNames(patient, locale);
  const badges: Badge[] = [
    ...(isPending ? (['pending'] as const) : []),
    ...(patient.fileNumber === 0 && !isPending ? (['temporary'] as const) : []),
    ...(patient.isDisabled ? (['disabled'] as const) : []),
  ];
  const facts = [
    patient.age !== null && patient.age !== undefined ? t('patientProfile.header.age', { age: patient.age }) : null,
    patient.gender ? enumLabel(t, { enumGroup: 'gender', value: patient.gender }) : null,
    // Left to right as one unit, or an Arabic line reads the number backwards with its "+" at the end.
    patient.phone1 ? isolate(phoneText(patient.phone1)) : null,
    patient.branch.name,
    patient.practitioner?.name ?? null,
  ].filter((fact): fact is string => fact !== null && fact !== '');
  const visit = (at: string | null | undefined) => (at ? formatters.date(at) : t('patientProfile.header.none'));

  return {
    may,
    names,
    initials: names.initials,
    badges,
    facts,
    lastVisit: visit(patient.lastAppointmentAt),
    nextVisit: visit(patient.nextAppointmentAt),
    recall:
      may.seeRecall && nextRecall
        ? t(isBeforeToday(nextRecall, timeZone, Temporal.Now.instant()) ? 'patientProfile.header.recallOverdue' : 'patientProfile.header.recallDue', {
            date: formatPlainDate(formatters.localeTag, nextRecall),
          })
        : null,
  };
}
