import type { PatientsExportQuery } from '../../../src/gql/graphql';
import type { Language } from '../../../foundation/i18n/languages';
import type { Translate } from '../../../foundation/i18n/translator';
import { dayLabel } from '../../../foundation/locale/dates/calendarDays';

export type ExportedPatient = PatientsExportQuery['patients']['items'][number];

export const EXPORT_COLUMNS = [
  'fileNumber', 'firstName', 'lastName', 'firstNameEn', 'lastNameEn', 'phone1', 'phone2', 'email', 'gender', 'birthDate',
  'nationalId', 'branch', 'practitioner', 'tags', 'createdAt', 'lastVisit', 'nextVisit', 'dueDate',
] as const;

export interface ExportTexts {
  readonly t: Translate;
  readonly locale: Language;
  /** A timestamp as a medium date in the clinic's zone. */
  readonly date: (instant: string) => string;
}

/** The header row: each column's label in the user's language. */
export function exportHeader({ t }: ExportTexts): string[] {
  return EXPORT_COLUMNS.map((column) => t(`patientTools.export.columns.${column}`));
}

/** One patient's row: absent values empty, a file number only once there is one, dates as medium dates. */
export function exportRow(patient: ExportedPatient, { t, locale, date }: ExportTexts): string[] {
  const day = (value: string | null) => (value ? dayLabel(value, locale) : '');
  const instant = (value: string | null) => (value ? date(value) : '');
  const values: Record<(typeof EXPORT_COLUMNS)[number], string> = {
    fileNumber: patient.fileNumber > 0 ? String(patient.fileNumber) : '',
    firstName: patient.firstName ?? '',
    lastName: patient.lastName ?? '',
    firstNameEn: patient.firstNameEn ?? '',
    lastNameEn: patient.lastNameEn ?? '',
    phone1: patient.phone1 ?? '',
    phone2: patient.phone2 ?? '',
    email: patient.email ?? '',
    gender: patient.gender ? t(`patient.gender.${patient.gender}`) : '',
    birthDate: day(patient.birthDate),
    nationalId: patient.nationalId ?? '',
    branch: patient.branch.name,
    practitioner: patient.practitioner?.name ?? '',
    tags: patient.tags.map((tag) => tag.name).join('; '),
    createdAt: instant(patient.createdAt),
    lastVisit: instant(patient.lastAppointmentAt),
    nextVisit: instant(patient.nextAppointmentAt),
    dueDate: day(patient.dueDate),
  };
  return EXPORT_COLUMNS.map((column) => values[column]);
}

/** The file's name: the day in the clinic's zone. */
export function exportFileName(today: string): string {
  return `patients-${today}.csv`;
}
