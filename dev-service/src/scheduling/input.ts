import type { Caller } from '../access/caller.js';
import { parseInstant } from '../clinic/calendar.js';
import { checkCustomValues, loadCustomFields } from '../clinic/customFields.js';
import { clinicStore } from '../clinic/store.js';
import type { Db } from '../db/database.js';
import { serviceError } from '../errors.js';
import type { AppointmentStatus } from '../generated/contract.js';
import { loadPatientRow } from '../patients/row.js';
import { calendarStore } from './calendarStore.js';
import type { RepeatRule } from './series.js';
import { INITIAL_STATUSES } from './statuses.js';

// The rules of what a booking or an edit may hold. Texts are trimmed and a blank one is null; every field that breaks
// its rule is named in one VALIDATION answer.

const UNSTORABLE = /\u0000|[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/;
const TEXT_LIMITS = { title: 200, details: 2000, alertNote: 500 } as const;
type TextField = keyof typeof TEXT_LIMITS;
const FLAGS = ['isUrgent', 'isOnline', 'notifySms', 'notifyWhatsapp'] as const;
type Flag = (typeof FLAGS)[number];
export const MAX_MINUTES = 720;
const MAX_ASSISTANTS = 5;

/** The fields a stored appointment takes from a request, clean. */
export interface AppointmentFields {
  doctorId: string;
  patientId: string | null;
  roomId: string | null;
  typeId: string | null;
  assistantIds: string[];
  startsAt: string;
  endsAt: string;
  isUrgent: boolean;
  isOnline: boolean;
  notifySms: boolean;
  notifyWhatsapp: boolean;
  title: string | null;
  details: string | null;
  alertNote: string | null;
  customValues: Record<string, unknown>;
}

export interface NewAppointment extends AppointmentFields {
  branchId: string;
  status: AppointmentStatus;
  repeat: RepeatRule;
}

type Raw = Record<string, unknown>;

/** Text the clinic can store: no NUL character and no unpaired surrogate. */
export function isStorable(text: string): boolean {
  return !UNSTORABLE.test(text);
}

function cleanText(value: unknown, max: number): { ok: true; value: string | null } | { ok: false } {
  if (value === null || value === undefined) return { ok: true, value: null };
  if (typeof value !== 'string' || UNSTORABLE.test(value)) return { ok: false };
  const trimmed = value.trim();
  if (trimmed === '') return { ok: true, value: null };
  return trimmed.length <= max ? { ok: true, value: trimmed } : { ok: false };
}

/** Checks the fields of an input that are present (all of them for a booking) against the branch they belong to. */
class FieldChecker {
  readonly invalid: string[] = [];
  customFieldId: string | undefined;

  constructor(
    private readonly db: Db,
    private readonly caller: Caller,
    private readonly branchId: string,
  ) {}

  fail(field: string): void {
    if (!this.invalid.includes(field)) this.invalid.push(field);
  }

  doctor(value: unknown): string {
    const doctors = calendarStore(this.db).doctors(this.branchId);
    if (typeof value !== 'string' || !doctors.some((doctor) => doctor.user.id === value)) this.fail('doctorId');
    return value as string;
  }

  patient(value: unknown): string | null {
    if (value === null || value === undefined) return null;
    const row = typeof value === 'string' ? loadPatientRow(this.db, value) : null;
    if (!row || row.company_id !== this.caller.companyId) this.fail('patientId');
    return value as string;
  }

  room(value: unknown): string | null {
    if (value === null || value === undefined) return null;
    const room = typeof value === 'string' ? calendarStore(this.db).room(value) : null;
    if (!room || room.branchId !== this.branchId) this.fail('roomId');
    return value as string;
  }

  type(value: unknown): string | null {
    if (value === null || value === undefined) return null;
    if (typeof value !== 'string' || !clinicStore(this.db).listEntry(this.caller.companyId, value, 'APPOINTMENT_TYPE')) this.fail('typeId');
    return value as string;
  }

  assistants(value: unknown, doctorId: string): string[] {
    if (value === null || value === undefined) return [];
    const ids = value as string[];
    const staff = new Set(calendarStore(this.db).assistants(this.branchId).map((user) => user.id));
    for (const doctor of calendarStore(this.db).doctors(this.branchId)) staff.add(doctor.user.id);
    if (ids.length > MAX_ASSISTANTS || new Set(ids).size !== ids.length || ids.includes(doctorId) || ids.some((id) => !staff.has(id))) {
      this.fail('assistantIds');
    }
    return ids;
  }

  times(startsText: unknown, endsText: unknown): { startsAt: string; endsAt: string } {
    const startsAt = typeof startsText === 'string' ? parseInstant(startsText) : null;
    const endsAt = typeof endsText === 'string' ? parseInstant(endsText) : null;
    if (startsAt === null) this.fail('startsAt');
    if (endsAt === null) this.fail('endsAt');
    if (startsAt !== null && endsAt !== null) {
      const minutes = (Date.parse(endsAt) - Date.parse(startsAt)) / 60_000;
      if (minutes <= 0 || minutes > MAX_MINUTES) this.fail('endsAt');
    }
    return { startsAt: startsAt ?? '', endsAt: endsAt ?? '' };
  }

  text(field: TextField, value: unknown): string | null {
    const checked = cleanText(value, TEXT_LIMITS[field]);
    if (!checked.ok) {
      this.fail(field);
      return null;
    }
    return checked.value;
  }

  flag(field: Flag, value: unknown): boolean {
    if (value === null) this.fail(field);
    return value === true;
  }

  custom(value: unknown, enforceRequired: boolean): Record<string, unknown> {
    const values = value ?? {};
    if (typeof values !== 'object' || Array.isArray(values)) {
      this.fail('customValues');
      return {};
    }
    const checked = checkCustomValues(loadCustomFields(this.db, this.caller.companyId, 'APPOINTMENT'), values as Raw, enforceRequired);
    if ('problemFieldId' in checked) {
      this.fail('customValues');
      this.customFieldId ??= checked.problemFieldId;
      return {};
    }
    return checked.values;
  }

  /** VALIDATION naming every failed field, when there is one. */
  done(): void {
    if (this.invalid.length === 0) return;
    throw serviceError('VALIDATION', {
      field: this.invalid[0],
      fields: this.invalid,
      ...(this.customFieldId ? { customFieldId: this.customFieldId } : {}),
    });
  }
}

function repeatRule(value: unknown, checker: FieldChecker): RepeatRule {
  if (value === null || value === undefined) return { kind: 'NONE' };
  const repeat = value as { kind: string; everyDays?: number | null; count?: number | null; dates?: string[] | null };
  if (repeat.kind === 'EVERY_N_DAYS' && typeof repeat.everyDays === 'number' && typeof repeat.count === 'number') {
    return { kind: 'EVERY_N_DAYS', everyDays: repeat.everyDays, count: repeat.count };
  }
  if (repeat.kind === 'DATES' && Array.isArray(repeat.dates)) return { kind: 'DATES', dates: repeat.dates };
  if (repeat.kind === 'NONE') return { kind: 'NONE' };
  checker.fail('repeat');
  return { kind: 'NONE' };
}

/** A booking's input, checked whole; the clinic's initial status when none is given. */
export function checkNewAppointment(db: Db, caller: Caller, input: Raw, initialStatus: AppointmentStatus): NewAppointment {
  const branchId = input.branchId as string;
  const checker = new FieldChecker(db, caller, branchId);
  const doctorId = checker.doctor(input.doctorId);
  const status = (input.status ?? initialStatus) as AppointmentStatus;
  if (!INITIAL_STATUSES.has(status)) checker.fail('status');
  const fields: NewAppointment = {
    branchId,
    status,
    doctorId,
    patientId: checker.patient(input.patientId),
    roomId: checker.room(input.roomId),
    typeId: checker.type(input.typeId),
    assistantIds: checker.assistants(input.assistantIds, doctorId),
    ...checker.times(input.startsAt, input.endsAt),
    isUrgent: checker.flag('isUrgent', input.isUrgent ?? false),
    isOnline: checker.flag('isOnline', input.isOnline ?? false),
    notifySms: checker.flag('notifySms', input.notifySms ?? false),
    notifyWhatsapp: checker.flag('notifyWhatsapp', input.notifyWhatsapp ?? false),
    title: checker.text('title', input.title),
    details: checker.text('details', input.details),
    alertNote: checker.text('alertNote', input.alertNote),
    customValues: checker.custom(input.customValues, true),
    repeat: repeatRule(input.repeat, checker),
  };
  checker.done();
  return fields;
}

/** Where and when a booking would be: all a conflict check needs, checked as a booking checks it. */
export function checkPlacement(db: Db, caller: Caller, input: Raw): { branchId: string; doctorId: string; roomId: string | null; startsAt: string; endsAt: string } {
  const branchId = input.branchId as string;
  const checker = new FieldChecker(db, caller, branchId);
  const placement = { branchId, doctorId: checker.doctor(input.doctorId), roomId: checker.room(input.roomId), ...checker.times(input.startsAt, input.endsAt) };
  checker.done();
  return placement;
}

/**
 * An edit applied to the stored fields: only the keys present in the input change. Required fields cannot be
 * cleared; the times are checked together, the new ones with the kept ones.
 */
export function checkEdit(db: Db, caller: Caller, branchId: string, current: AppointmentFields, input: Raw): AppointmentFields {
  const checker = new FieldChecker(db, caller, branchId);
  const has = (key: string) => key in input;
  const next: AppointmentFields = { ...current };
  if (has('doctorId')) next.doctorId = checker.doctor(input.doctorId);
  if (has('patientId')) next.patientId = checker.patient(input.patientId);
  if (has('roomId')) next.roomId = checker.room(input.roomId);
  if (has('typeId')) next.typeId = checker.type(input.typeId);
  if (has('assistantIds') || has('doctorId')) next.assistantIds = checker.assistants(has('assistantIds') ? input.assistantIds : current.assistantIds, next.doctorId);
  if (has('startsAt') || has('endsAt')) {
    Object.assign(next, checker.times(has('startsAt') ? input.startsAt : current.startsAt, has('endsAt') ? input.endsAt : current.endsAt));
  }
  for (const flag of FLAGS) if (has(flag)) next[flag] = checker.flag(flag, input[flag]);
  for (const field of Object.keys(TEXT_LIMITS) as TextField[]) if (has(field)) next[field] = checker.text(field, input[field]);
  if (has('customValues')) next.customValues = checker.custom(input.customValues, true);
  checker.done();
  return next;
}
