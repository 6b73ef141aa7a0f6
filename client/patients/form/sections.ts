import type { PatientFormValues } from './formValues';

export type SectionId = 'personal' | 'moreContact' | 'emergency' | 'care' | 'billing' | 'ids' | 'more';

/** The folding sections and their fields, in order; "more" holds the custom fields. */
export const SECTION_FIELDS: Readonly<Record<SectionId, readonly string[]>> = {
  personal: ['title', 'job', 'idType', 'nationalId', 'nationality', 'maritalStatus'],
  moreContact: ['email', 'state', 'country', 'language', 'address'],
  emergency: ['emergencyName', 'emergencyRelation', 'emergencyPhones', 'emergencyAddress'],
  care: ['practitionerId', 'referralSourceId', 'referralSubSource', 'referredByPatientId', 'referredByUserId', 'referralDetails'],
  billing: ['priceListId', 'taxPercent'],
  ids: ['customId', 'referenceId'],
  more: [],
};

export const SECTION_IDS = Object.keys(SECTION_FIELDS) as SectionId[];

/** The ID details that sit behind their own check box. */
export const ID_DETAIL_FIELDS = ['idType', 'nationalId', 'nationality', 'maritalStatus'] as const;

/** The section a form field (or `custom.<id>`) lives in; null for the always-open ones. */
export function sectionOf(field: string): SectionId | null {
  if (field.startsWith('custom.')) return 'more';
  return SECTION_IDS.find((section) => SECTION_FIELDS[section].includes(field)) ?? null;
}

function fieldText(values: PatientFormValues, field: string): string {
  const value = (values as unknown as Record<string, unknown>)[field];
  return Array.isArray(value) ? value.map((item: string) => item.trim()).filter(Boolean).join('\n') : String(value ?? '').trim();
}

/** Whether a field holds something other than a new patient's default. */
export function differsFromDefault(values: PatientFormValues, defaults: PatientFormValues, field: string): boolean {
  return fieldText(values, field) !== fieldText(defaults, field);
}

/**
 * Sections that start open: one of their fields is required, or (editing) holds a value other than the new-patient
 * default; the custom section when a custom field is required or (editing) one holds a value.
 */
export function initiallyOpenSections(
  values: PatientFormValues,
  defaults: PatientFormValues,
  required: readonly string[],
  customRequired: boolean,
  editing: boolean,
): Set<SectionId> {
  const open = new Set<SectionId>();
  for (const section of SECTION_IDS) {
    const fields = SECTION_FIELDS[section];
    if (fields.some((field) => required.includes(field) || (editing && differsFromDefault(values, defaults, field)))) open.add(section);
  }
  if (customRequired || (editing && Object.values(values.customValues).some((value) => value.trim() !== ''))) open.add('more');
  return open;
}
