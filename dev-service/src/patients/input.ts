import { Temporal } from 'temporal-polyfill';

// The rules of the patient input, shared by create and update. Texts are trimmed and a blank optional text counts
// as null; the result names every field that breaks its rule, so that one answer reports them all.

export type PatientInputMode = 'create' | 'update';

/** The input as GraphQL hands it over: absent fields are missing keys, cleared ones null. */
export type RawPatientInput = Record<string, unknown>;

/** Present fields only, each with its clean value (null clears it). */
export type CleanPatientInput = Record<string, unknown>;

export interface CheckedInput {
  values: CleanPatientInput;
  invalid: string[];
}

type Rule = (value: unknown) => { ok: true; value: unknown } | { ok: false };

const UNSTORABLE = /\u0000|[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/;
const EMAIL = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;
const REGION = /^[A-Z]{2}$/;
const PERCENT = /^\d{1,3}(\.\d{1,4})?$/;
const ISO_DATE = /^\d{4}-\d{2}-\d{2}$/;

const ok = (value: unknown) => ({ ok: true as const, value });
const bad = { ok: false as const };

/** Trimmed storable text of min..max characters; blank is null unless min > 0 and the field is required. */
function text(min: number, max: number, blankAs: '' | null = null): Rule {
  return (value) => {
    if (value === null || value === undefined) return ok(blankAs);
    if (typeof value !== 'string' || UNSTORABLE.test(value)) return bad;
    const trimmed = value.trim();
    if (trimmed === '') return ok(blankAs);
    return trimmed.length >= min && trimmed.length <= max ? ok(trimmed) : bad;
  };
}

function oneOf(values: readonly string[]): Rule {
  return (value) => (value === null || value === undefined ? ok(null) : values.includes(value as string) ? ok(value) : bad);
}

function wholeNumber(min: number, max: number): Rule {
  return (value) =>
    value === null || value === undefined ? ok(null) : Number.isInteger(value) && (value as number) >= min && (value as number) <= max ? ok(value) : bad;
}

function number(min: number, max: number): Rule {
  return (value) =>
    value === null || value === undefined ? ok(null) : typeof value === 'number' && Number.isFinite(value) && value >= min && value <= max ? ok(value) : bad;
}

const id: Rule = (value) => {
  if (value === null || value === undefined) return ok(null);
  return typeof value === 'string' && value.trim() !== '' ? ok(value.trim()) : bad;
};

const region: Rule = (value) => {
  const checked = text(2, 2)(value);
  return checked.ok && (checked.value === null || REGION.test(checked.value as string)) ? checked : bad;
};

const birthDate: Rule = (value) => {
  const checked = text(10, 10)(value);
  if (!checked.ok || checked.value === null) return checked;
  const date = checked.value as string;
  if (!ISO_DATE.test(date) || date < '1900-01-01') return bad;
  try {
    Temporal.PlainDate.from(date, { overflow: 'reject' });
    return checked;
  } catch {
    return bad;
  }
};

const email: Rule = (value) => {
  const checked = text(1, 254)(value);
  if (!checked.ok || checked.value === null) return checked;
  return EMAIL.test(checked.value as string) ? ok((checked.value as string).toLowerCase()) : bad;
};

const taxPercent: Rule = (value) => {
  const checked = text(1, 8)(value);
  if (!checked.ok || checked.value === null) return checked;
  return PERCENT.test(checked.value as string) && Number(checked.value) <= 100 ? checked : bad;
};

function idList(max: number): Rule {
  return (value) => {
    if (value === null || value === undefined) return ok([]);
    if (!Array.isArray(value) || value.length > max || value.some((item) => typeof item !== 'string' || item === '')) return bad;
    return new Set(value).size === value.length ? ok(value) : bad;
  };
}

const emergencyPhones: Rule = (value) => {
  if (value === null || value === undefined) return ok([]);
  if (!Array.isArray(value) || value.length > 3) return bad;
  const phones: string[] = [];
  for (const item of value) {
    const checked = text(1, 30)(item);
    if (!checked.ok || checked.value === null) return bad;
    phones.push(checked.value as string);
  }
  return ok(phones);
};

const customValues: Rule = (value) => {
  if (value === null || value === undefined) return ok({});
  return typeof value === 'object' && !Array.isArray(value) ? ok(value) : bad;
};

const flag: Rule = (value) => (value === null || value === undefined ? ok(false) : typeof value === 'boolean' ? ok(value) : bad);

export const PATIENT_INPUT_RULES: Record<string, Rule> = {
  branchId: id,
  firstName: text(1, 100),
  lastName: text(0, 100, ''),
  firstNameEn: text(1, 100),
  lastNameEn: text(1, 100),
  title: oneOf(['MR', 'MRS', 'MS', 'MISS', 'DR', 'CHILD']),
  gender: oneOf(['MALE', 'FEMALE']),
  birthDate,
  birthMonth: wholeNumber(1, 12),
  birthDay: wholeNumber(1, 31),
  maritalStatus: oneOf(['SINGLE', 'MARRIED', 'DIVORCED', 'WIDOWED']),
  nationalId: text(1, 50),
  idType: oneOf(['NATIONAL_ID', 'IQAMA', 'PASSPORT', 'GCC_ID', 'OTHER']),
  nationality: region,
  job: text(1, 100),
  phone1: text(1, 30),
  phone2: text(1, 30),
  email,
  address: text(1, 500),
  country: region,
  state: text(1, 100),
  language: oneOf(['en', 'ar']),
  lat: number(-90, 90),
  lng: number(-180, 180),
  emergencyName: text(1, 100),
  emergencyPhones,
  emergencyAddress: text(1, 500),
  emergencyRelation: text(1, 50),
  practitionerId: id,
  referralSourceId: id,
  referredByUserId: id,
  referredByPatientId: id,
  referralSubSource: text(1, 100),
  referralDetails: text(1, 1000),
  taxPercent,
  customId: text(1, 50),
  referenceId: text(1, 50),
  priceListId: id,
  customValues,
  tagIds: idList(50),
  temporary: flag,
};

/** Days of each month, February counted with 29 so that a birthday on the 29th is allowed. */
const MONTH_DAYS = [31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31];

/** The birth rule over the fields as they will be stored: month and day both or neither, and a real day. */
export function birthProblem(birth: { birthDate: unknown; birthMonth: unknown; birthDay: unknown }): boolean {
  if (birth.birthDate !== null) return false;
  const month = birth.birthMonth as number | null;
  const day = birth.birthDay as number | null;
  if ((month === null) !== (day === null)) return true;
  return month !== null && day !== null && day > MONTH_DAYS[month - 1];
}

/**
 * Checks each present field against its rule. On create every field is considered (absent ones take their
 * default), branchId and firstName are required, and the birth rule applies; on update only the present fields
 * are checked and the birth rule waits for the merged record.
 */
export function checkPatientInput(input: RawPatientInput, mode: PatientInputMode): CheckedInput {
  const values: CleanPatientInput = {};
  const invalid: string[] = [];
  for (const [field, rule] of Object.entries(PATIENT_INPUT_RULES)) {
    if (mode === 'update' && !(field in input)) continue;
    const checked = rule(input[field]);
    if (checked.ok) values[field] = checked.value;
    else invalid.push(field);
  }
  for (const field of ['branchId', 'firstName']) {
    if ((mode === 'create' || field in input) && values[field] === null && !invalid.includes(field)) invalid.push(field);
  }
  if (mode === 'create') {
    if (!invalid.some((field) => field.startsWith('birth')) && birthProblem(values as never)) invalid.push('birthDay');
  }
  return { values, invalid };
}
