import type { PatientFormFieldsFragment } from '../../src/gql/graphql';

// What the form holds: texts (empty text for nothing), the birth mode, the emergency phones, the temporary box and
// the custom values as texts.

export type BirthMode = 'full' | 'partial';

export const TEXT_FIELDS = [
  'branchId', 'title', 'firstName', 'lastName', 'firstNameEn', 'lastNameEn', 'gender', 'maritalStatus', 'nationalId',
  'idType', 'nationality', 'job', 'email', 'address', 'country', 'state', 'language', 'emergencyName',
  'emergencyRelation', 'emergencyAddress', 'practitionerId', 'referralSourceId', 'referralSubSource',
  'referredByPatientId', 'referredByUserId', 'referralDetails', 'taxPercent', 'customId', 'referenceId', 'priceListId',
] as const;

export type TextField = (typeof TEXT_FIELDS)[number];

export type PatientFormValues = Record<TextField, string> & {
  phone1: string;
  phone2: string;
  birthMode: BirthMode;
  birthDate: string;
  birthMonth: string;
  birthDay: string;
  emergencyPhones: string[];
  temporary: boolean;
  customValues: Record<string, string>;
};

/** A value the caller may not read arrives as one or more "•". */
export const isMasked = (value: string | null | undefined): boolean => typeof value === 'string' && value.includes('•');

const emptyTexts = Object.fromEntries(TEXT_FIELDS.map((field) => [field, ''])) as Record<TextField, string>;

/** A new patient: the current branch, the clinic's country, a full birth date, everything else empty. */
export function newPatientValues(branchId: string | null, country: string | null): PatientFormValues {
  return {
    ...emptyTexts,
    branchId: branchId ?? '',
    country: country ?? '',
    phone1: '',
    phone2: '',
    birthMode: 'full',
    birthDate: '',
    birthMonth: '',
    birthDay: '',
    emergencyPhones: [''],
    temporary: false,
    customValues: {},
  };
}

const joined = (first: string | null | undefined, last: string | null | undefined) =>
  [first, last].map((part) => part?.trim() ?? '').filter(Boolean).join(' ');

const textOf = (value: unknown): string => (value === null || value === undefined ? '' : String(value));

/** A stored patient as form values: the names joined into the single full-name fields. */
export function valuesFromPatient(patient: PatientFormFieldsFragment): PatientFormValues {
  const customValues: Record<string, string> = {};
  const stored = (patient.customValues ?? {}) as Record<string, unknown>;
  for (const [id, value] of Object.entries(stored)) customValues[id] = textOf(value);
  return {
    branchId: patient.branch.id,
    title: textOf(patient.title),
    firstName: joined(patient.firstName, patient.lastName),
    lastName: '',
    firstNameEn: joined(patient.firstNameEn, patient.lastNameEn),
    lastNameEn: '',
    gender: textOf(patient.gender),
    maritalStatus: textOf(patient.maritalStatus),
    nationalId: textOf(patient.nationalId),
    idType: textOf(patient.idType),
    nationality: textOf(patient.nationality),
    job: textOf(patient.job),
    email: textOf(patient.email),
    address: textOf(patient.address),
    country: textOf(patient.country),
    state: textOf(patient.state),
    language: textOf(patient.language),
    emergencyName: textOf(patient.emergencyName),
    emergencyRelation: textOf(patient.emergencyRelation),
    emergencyAddress: textOf(patient.emergencyAddress),
    practitionerId: textOf(patient.practitioner?.id),
    referralSourceId: textOf(patient.referralSource?.id),
    referralSubSource: textOf(patient.referralSubSource),
    referredByPatientId: textOf(patient.referredByPatient?.id),
    referredByUserId: textOf(patient.referredByUser?.id),
    referralDetails: textOf(patient.referralDetails),
    taxPercent: textOf(patient.taxPercent),
    customId: textOf(patient.customId),
    referenceId: textOf(patient.referenceId),
    priceListId: textOf(patient.priceListId),
    phone1: textOf(patient.phone1),
    phone2: textOf(patient.phone2),
    birthMode: !patient.birthDate && patient.birthMonth && patient.birthDay ? 'partial' : 'full',
    birthDate: textOf(patient.birthDate),
    birthMonth: !patient.birthDate ? textOf(patient.birthMonth) : '',
    birthDay: !patient.birthDate ? textOf(patient.birthDay) : '',
    emergencyPhones: patient.emergencyPhones.length > 0 ? [...patient.emergencyPhones] : [''],
    temporary: false,
    customValues,
  };
}
