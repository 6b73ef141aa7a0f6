import type { Translate } from '../../foundation/i18n/translator';
import type { FamilyRelation, Gender, IdType, MaritalStatus, PatientTitle } from '../../src/gql/graphql';

/** The patient fields that carry a shared label (`patient.field.<name>`). */
export const PATIENT_FIELDS = [
  'branchId', 'title', 'firstName', 'lastName', 'firstNameEn', 'lastNameEn', 'gender', 'birthDate', 'birthMonth',
  'birthDay', 'maritalStatus', 'nationalId', 'idType', 'nationality', 'job', 'phone1', 'phone2', 'email', 'address',
  'country', 'state', 'language', 'emergencyName', 'emergencyRelation', 'emergencyPhones', 'emergencyAddress',
  'practitionerId', 'referralSourceId', 'referralSubSource', 'referredByPatientId', 'referredByUserId',
  'referralDetails', 'priceListId', 'taxPercent', 'customId', 'referenceId', 'fileNumber', 'tags', 'temporary',
  'dueDate', 'dueNote',
] as const;

export type PatientField = (typeof PATIENT_FIELDS)[number];

/** The patient enumerations with shared labels (`patient.<group>.<value>`), by group. */
interface PatientEnums {
  readonly title: PatientTitle;
  readonly gender: Gender;
  readonly maritalStatus: MaritalStatus;
  readonly idType: IdType;
}

type PatientEnumGroup = keyof PatientEnums;

/** A patient enumeration value with its group, as the overview carries it. */
export type PatientEnumValue = { [G in PatientEnumGroup]: { readonly enumGroup: G; readonly value: PatientEnums[G] } }[PatientEnumGroup];

/** Change-log names that are not patient fields but have a label of the record's own. */
const LOG_NAME_LABELS: ReadonlyMap<string, string> = new Map([
  ['tagIds', 'patientProfile.logs.tags'],
  ['familyLink', 'patientProfile.logs.familyLink'],
]);

const FIELD_NAMES: ReadonlySet<string> = new Set(PATIENT_FIELDS);

function isPatientField(name: string): name is PatientField {
  return FIELD_NAMES.has(name);
}

export function fieldLabel(t: Translate, field: PatientField): string {
  return t(`patient.field.${field}`);
}

export function enumLabel(t: Translate, { enumGroup, value }: PatientEnumValue): string {
  return t(`patient.${enumGroup}.${value}`);
}

/** "Father": the relative's relation to the patient who made the link. */
export function relationLabel(t: Translate, relation: FamilyRelation): string {
  return t(`patient.relation.${relation}`);
}

/** "Father of {name}": the link seen from the other patient's side. */
export function relationOfLabel(t: Translate, relation: FamilyRelation, name: string): string {
  return t(`patient.relationOf.${relation}`, { name });
}

/** A changed field's label in the change log: the patient field label, a record label, else the name as stored. */
export function logFieldLabel(t: Translate, name: string): string {
  const own = LOG_NAME_LABELS.get(name);
  if (own) return t(own);
  return isPatientField(name) ? fieldLabel(t, name) : name;
}
