import { z } from 'zod';

// The patient input as the server accepts it, checked in the client before sending: the form checks what it built,
// and the spreadsheet import checks each row with the same schema. Pure: no React, no catalogue.

export const PATIENT_TITLES = ['MR', 'MRS', 'MS', 'MISS', 'DR', 'CHILD'] as const;
export const GENDERS = ['MALE', 'FEMALE'] as const;
export const MARITAL_STATUSES = ['SINGLE', 'MARRIED', 'DIVORCED', 'WIDOWED'] as const;
export const ID_TYPES = ['NATIONAL_ID', 'IQAMA', 'PASSPORT', 'GCC_ID', 'OTHER'] as const;
export const PATIENT_LANGUAGES = ['en', 'ar'] as const;

export const BIRTH_DATE_MIN = '1900-01-01';
export const MAX_EMERGENCY_PHONES = 3;
export const MAX_TAGS = 50;

const UNSTORABLE = /\u0000|[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/;
const blankToNull = (value: unknown) => (typeof value === 'string' && value.trim() === '' ? null : value);

/** Trimmed text of min..max characters that the server can store. */
function text(min: number, max: number) {
  return z
    .string()
    .trim()
    .min(min)
    .max(max)
    .refine((value) => !UNSTORABLE.test(value), { message: 'must be storable text' });
}

/** Optional: a blank or absent value becomes null. */
function optional<T extends z.ZodType>(schema: T) {
  return z.preprocess(blankToNull, schema.nullable().optional());
}

const id = z.string().trim().min(1);
const region = z.string().regex(/^[A-Z]{2}$/);
const isoDate = z.iso.date();

const fields = {
  branchId: id,
  firstName: text(1, 100),
  lastName: z.preprocess((value) => value ?? '', text(0, 100)),
  firstNameEn: optional(text(1, 100)),
  lastNameEn: optional(text(1, 100)),
  title: optional(z.enum(PATIENT_TITLES)),
  gender: optional(z.enum(GENDERS)),
  maritalStatus: optional(z.enum(MARITAL_STATUSES)),
  idType: optional(z.enum(ID_TYPES)),
  birthDate: optional(isoDate.refine((value) => value >= BIRTH_DATE_MIN, { message: 'must be 1900-01-01 or later' })),
  birthMonth: optional(z.number().int().min(1).max(12)),
  birthDay: optional(z.number().int().min(1).max(31)),
  nationalId: optional(text(1, 50)),
  nationality: optional(region),
  country: optional(region),
  job: optional(text(1, 100)),
  state: optional(text(1, 100)),
  phone1: optional(text(1, 30)),
  phone2: optional(text(1, 30)),
  email: optional(z.string().trim().max(254).pipe(z.email()).transform((value) => value.toLowerCase())),
  address: optional(text(1, 500)),
  emergencyAddress: optional(text(1, 500)),
  language: optional(z.enum(PATIENT_LANGUAGES)),
  lat: optional(z.number().min(-90).max(90)),
  lng: optional(z.number().min(-180).max(180)),
  emergencyName: optional(text(1, 100)),
  emergencyPhones: z.preprocess((value) => value ?? [], z.array(text(1, 30)).max(MAX_EMERGENCY_PHONES)),
  emergencyRelation: optional(text(1, 50)),
  practitionerId: optional(id),
  referralSourceId: optional(id),
  referredByUserId: optional(id),
  referredByPatientId: optional(id),
  priceListId: optional(id),
  referralSubSource: optional(text(1, 100)),
  referralDetails: optional(text(1, 1000)),
  taxPercent: optional(
    z
      .string()
      .trim()
      .regex(/^\d{1,3}(\.\d{1,4})?$/)
      .refine((value) => Number(value) <= 100, { message: 'must be at most 100' }),
  ),
  customId: optional(text(1, 50)),
  referenceId: optional(text(1, 50)),
  customValues: z.preprocess((value) => value ?? {}, z.record(z.string(), z.union([z.string(), z.number()]))),
  tagIds: z.preprocess(
    (value) => value ?? [],
    z
      .array(id)
      .max(MAX_TAGS)
      .refine((ids) => new Set(ids).size === ids.length, { message: 'must not repeat a tag' }),
  ),
  temporary: z.boolean().nullable().optional(),
};

/** Days of each month, February with 29 so that a birthday on the 29th is kept. */
const MONTH_DAYS = [31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31];

interface Birth {
  birthDate?: string | null;
  birthMonth?: number | null;
  birthDay?: number | null;
}

/** The birth rule, reported on `birthDay`: without a full date, month and day come together and the day exists. */
function checkBirth(birth: Birth, context: z.RefinementCtx, whenBothGiven: boolean): void {
  if (birth.birthDate) return;
  const month = birth.birthMonth ?? null;
  const day = birth.birthDay ?? null;
  if ((month === null) !== (day === null)) {
    if (!whenBothGiven) context.addIssue({ code: 'custom', path: ['birthDay'], message: 'give both the birth month and day, or neither' });
    return;
  }
  if (month !== null && day !== null && day > MONTH_DAYS[month - 1]!) {
    context.addIssue({ code: 'custom', path: ['birthDay'], message: 'that day does not exist in the month' });
  }
}

/** A new patient: `branchId` and `firstName` are required, the rest take their defaults. */
export const patientInputSchema = z.object(fields).superRefine((input, context) => checkBirth(input, context, false));

/**
 * A change: every field optional, an absent field left alone. The birth rule waits until both month and day are in
 * the change, since the stored record holds the other half.
 */
export const patientUpdateSchema = z
  .object(fields)
  .partial()
  .superRefine((input, context) => checkBirth(input, context, true));

export type PatientInputValues = z.output<typeof patientInputSchema>;

export interface InputIssue {
  /** The top-level input field. */
  readonly field: string;
  /** The issue's code: "invalid_type" for a missing or mistyped value. */
  readonly code: string;
  readonly message: string;
}

/** The issues of an input, one per field (the first), in the order zod reports them. */
export function inputIssues(schema: typeof patientInputSchema | typeof patientUpdateSchema, input: unknown): InputIssue[] {
  const result = schema.safeParse(input);
  if (result.success) return [];
  const seen = new Set<string>();
  const issues: InputIssue[] = [];
  for (const issue of result.error.issues) {
    const field = String(issue.path[0] ?? '');
    if (field === '' || seen.has(field)) continue;
    seen.add(field);
    issues.push({ field, code: issue.code, message: issue.message });
  }
  return issues;
}
