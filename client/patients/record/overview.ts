import type { PatientProfileFieldsFragment } from '../../src/gql/graphql';
import type { PatientEnumValue, PatientField } from './patientLabels';

export interface OverviewRow {
  /** The shared patient field (`patient.field.*`) or a record text (`patientProfile.*` key). */
  readonly label: { readonly field: PatientField } | { readonly key: string } | PatientEnumValue;
  readonly value: OverviewValue;
  /** Set on a phone the server could not read as a number. */
  readonly invalidPhone?: boolean;
}

export type OverviewValue =
  | { readonly text: string }
  | { readonly lines: readonly string[] }
  | { readonly phone: string }
  | PatientEnumValue
  | { readonly region: string }
  | { readonly plainDate: string }
  | { readonly monthDay: readonly [number, number] }
  | { readonly date: string }
  | { readonly dateTime: string }
  | { readonly patient: { readonly id: string; readonly name: string } };

export interface OverviewSection {
  readonly id: 'contact' | 'identity' | 'emergency' | 'referral' | 'ids' | 'recall';
  readonly rows: readonly OverviewRow[];
}

const filled = (value: string | null | undefined): value is string => value !== null && value !== undefined && value.trim() !== '';

function text(field: PatientField, value: string | null | undefined): OverviewRow[] {
  return filled(value) ? [{ label: { field }, value: { text: value } }] : [];
}

/** An enumeration field's row, labelled with the field its group is named after. */
function enumRow(value: PatientEnumValue | null | undefined): OverviewRow[] {
  return value ? [{ label: { field: value.enumGroup }, value }] : [];
}

function phone(field: PatientField, value: string | null | undefined, valid: boolean): OverviewRow[] {
  return filled(value) ? [{ label: { field }, value: { phone: value }, invalidPhone: !valid }] : [];
}

function region(field: PatientField, value: string | null | undefined): OverviewRow[] {
  return filled(value) ? [{ label: { field }, value: { region: value } }] : [];
}

function birthRow(patient: PatientProfileFieldsFragment): OverviewRow[] {
  if (filled(patient.birthDate)) return [{ label: { field: 'birthDate' }, value: { plainDate: patient.birthDate } }];
  if (patient.birthMonth && patient.birthDay) {
    return [{ label: { field: 'birthDate' }, value: { monthDay: [patient.birthMonth, patient.birthDay] } }];
  }
  return [];
}

/** The ID number labelled with its ID type, or the ID type alone. */
function idRow(patient: PatientProfileFieldsFragment): OverviewRow[] {
  if (filled(patient.nationalId)) {
    const label: OverviewRow['label'] = patient.idType ? { enumGroup: 'idType', value: patient.idType } : { field: 'nationalId' };
    return [{ label, value: { text: patient.nationalId } }];
  }
  return patient.idType ? [{ label: { field: 'idType' }, value: { enumGroup: 'idType', value: patient.idType } }] : [];
}

/** One row, typed where it is written inline. */
const row = (value: OverviewRow): OverviewRow[] => [value];

/** The overview's sections, each with only the fields that have a value; sections without any are left out. */
export function overviewSections(patient: PatientProfileFieldsFragment, referredByName: string | null): OverviewSection[] {
  const sections: OverviewSection[] = [
    {
      id: 'contact',
      rows: [
        ...phone('phone1', patient.phone1, patient.phone1Valid),
        ...phone('phone2', patient.phone2, patient.phone2Valid),
        ...text('email', patient.email),
        ...text('address', patient.address),
        ...text('state', patient.state),
        ...region('country', patient.country),
      ],
    },
    {
      id: 'identity',
      rows: [
        ...enumRow(patient.title && { enumGroup: 'title', value: patient.title }),
        ...enumRow(patient.gender && { enumGroup: 'gender', value: patient.gender }),
        ...birthRow(patient),
        ...enumRow(patient.maritalStatus && { enumGroup: 'maritalStatus', value: patient.maritalStatus }),
        ...idRow(patient),
        ...region('nationality', patient.nationality),
        ...text('job', patient.job),
      ],
    },
    {
      id: 'emergency',
      rows: [
        ...text('emergencyName', patient.emergencyName),
        ...text('emergencyRelation', patient.emergencyRelation),
        ...(patient.emergencyPhones.length > 0 ? row({ label: { field: 'emergencyPhones' }, value: { lines: patient.emergencyPhones } }) : []),
        ...text('emergencyAddress', patient.emergencyAddress),
      ],
    },
    {
      id: 'referral',
      rows: [
        ...text('referralSourceId', patient.referralSource?.value),
        ...text('referralSubSource', patient.referralSubSource),
        ...(patient.referredByPatient && referredByName
          ? row({ label: { field: 'referredByPatientId' }, value: { patient: { id: patient.referredByPatient.id, name: referredByName } } })
          : []),
        ...text('referredByUserId', patient.referredByUser?.name),
        ...text('referralDetails', patient.referralDetails),
      ],
    },
    {
      id: 'ids',
      rows: [
        ...(patient.fileNumber > 0 ? row({ label: { field: 'fileNumber' }, value: { text: String(patient.fileNumber) } }) : []),
        ...text('customId', patient.customId),
        ...text('referenceId', patient.referenceId),
        { label: { key: 'patientProfile.overview.registered' }, value: { date: patient.createdAt } },
        { label: { key: 'patientProfile.overview.lastChanged' }, value: { dateTime: patient.updatedAt } },
      ],
    },
    {
      id: 'recall',
      rows: [
        ...(filled(patient.dueDate) ? row({ label: { field: 'dueDate' }, value: { plainDate: patient.dueDate } }) : []),
        ...text('dueNote', patient.dueNote),
      ],
    },
  ];
  return sections.filter((section) => section.rows.length > 0);
}
