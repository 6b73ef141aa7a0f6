import { Temporal } from 'temporal-polyfill';
import { z } from 'zod';
import type { AppointmentInput, AppointmentRepeatInput, AppointmentStatus, CustomFieldType } from '../../src/gql/graphql';
import { expandSeries, type RepeatRule } from '../booking/series';

// The appointment dialog's fields as the desk types them, and the booking they make: dates and times are wall time in
// the clinic's zone, texts are trimmed, and an empty choice is none.

export const MAX_ASSISTANTS = 5;
/** The longest visit the clinic books, in minutes. */
export const MAX_LENGTH_MINUTES = 720;

export interface AppointmentDraft {
  patientId: string | null;
  doctorId: string;
  assistantIds: string[];
  /** '' for none. */
  roomId: string;
  typeId: string;
  /** yyyy-MM-dd in the clinic's zone. */
  date: string;
  /** HH:MM or HH:MM:SS, wall time in the clinic's zone; '' while not chosen. */
  startTime: string;
  endTime: string;
  /** The status a booking starts in (not shown when editing). */
  status: AppointmentStatus;
  notifySms: boolean;
  notifyWhatsapp: boolean;
  title: string;
  details: string;
  alertNote: string;
  isUrgent: boolean;
  isOnline: boolean;
  /** How a new booking repeats (create only); the numbers as typed. */
  repeatKind: 'NONE' | 'EVERY_N_DAYS' | 'DATES';
  everyDays: string;
  count: string;
  repeatDates: string[];
  /** Custom field id to its value as typed. */
  customValues: Record<string, string>;
}

/** A custom field of the clinic's appointments. */
export interface AppointmentCustomField {
  readonly id: string;
  readonly type: CustomFieldType;
  readonly isRequired: boolean;
}

/** The form field that shows a custom field. */
export const customFieldName = (id: string) => `customValues.${id}`;

/** The custom values a booking carries: the clinic's fields that hold something, numbers as numbers. */
export function customInput(values: Readonly<Record<string, string>>, fields: readonly AppointmentCustomField[]): Record<string, string | number> {
  const custom: Record<string, string | number> = {};
  for (const field of fields) {
    const text = values[field.id]?.trim() ?? '';
    if (text !== '') custom[field.id] = field.type === 'NUMBER' ? Number(text) : text;
  }
  return custom;
}

/** Stored custom values as the form's texts. */
export function customTexts(stored: unknown): Record<string, string> {
  if (stored === null || typeof stored !== 'object' || Array.isArray(stored)) return {};
  const texts: Record<string, string> = {};
  for (const [id, value] of Object.entries(stored as Record<string, unknown>)) {
    if (typeof value === 'string' || typeof value === 'number') texts[id] = String(value);
  }
  return texts;
}

const DATE = /^\d{4}-\d{2}-\d{2}$/;
const TIME = /^(\d{2}):(\d{2})(?::(\d{2}))?$/;

/** The instant of a wall-clock date and time in the zone; null for an impossible or unfinished one. */
export function wallInstant(date: string, time: string, timeZone: string): string | null {
  const clock = TIME.exec(time);
  if (!DATE.test(date) || clock === null) return null;
  try {
    const plainDate = Temporal.PlainDate.from(date, { overflow: 'reject' });
    const plainTime = Temporal.PlainTime.from(
      { hour: Number(clock[1]), minute: Number(clock[2]), second: Number(clock[3] ?? 0) },
      { overflow: 'reject' },
    );
    return new Date(plainDate.toZonedDateTime({ timeZone, plainTime }).epochMilliseconds).toISOString();
  } catch {
    return null;
  }
}

/** An instant's date and minute-precision time on the clinic's clock. */
export function wallTime(instant: string, timeZone: string): { date: string; time: string } {
  const zoned = Temporal.Instant.from(instant).toZonedDateTimeISO(timeZone);
  return { date: zoned.toPlainDate().toString(), time: zoned.toPlainTime().toString({ smallestUnit: 'minute' }) };
}

export type TimeField = 'startTime' | 'endTime';

/** What is wrong with the draft's times, as the field and its message; null when the start is before a fitting end. */
export function timeProblem(draft: Pick<AppointmentDraft, 'date' | 'startTime' | 'endTime'>, timeZone: string): { field: TimeField; message: string } | null {
  const start = wallInstant(draft.date, draft.startTime, timeZone);
  if (start === null) return { field: 'startTime', message: 'appointments.dialog.errors.start' };
  if (draft.endTime.trim() === '') return { field: 'endTime', message: 'appointments.dialog.errors.endMissing' };
  const end = wallInstant(draft.date, draft.endTime, timeZone);
  if (end !== null && Date.parse(end) > Date.parse(start)) {
    return Date.parse(end) - Date.parse(start) > MAX_LENGTH_MINUTES * 60_000 ? { field: 'endTime', message: 'appointments.dialog.errors.tooLong' } : null;
  }
  return { field: 'endTime', message: 'appointments.dialog.errors.endBeforeStart' };
}

/** The draft's repeat as the series rule reads it. */
export function repeatRule(draft: Pick<AppointmentDraft, 'repeatKind' | 'everyDays' | 'count' | 'repeatDates'>): RepeatRule {
  if (draft.repeatKind === 'EVERY_N_DAYS') return { kind: 'EVERY_N_DAYS', everyDays: Number(draft.everyDays), count: Number(draft.count) };
  if (draft.repeatKind === 'DATES') return { kind: 'DATES', dates: draft.repeatDates.filter((date) => date !== '') };
  return { kind: 'NONE' };
}

function repeatInput(rule: RepeatRule): AppointmentRepeatInput | undefined {
  if (rule.kind === 'EVERY_N_DAYS') return { kind: rule.kind, everyDays: rule.everyDays, count: rule.count };
  if (rule.kind === 'DATES') return { kind: rule.kind, dates: [...rule.dates] };
  return undefined;
}

const text = (max: number) => z.string().max(max, 'errors.VALIDATION');

/** The dialog's checks before anything is sent; messages are catalogue keys on the field they concern. */
export function appointmentSchema(timeZone: string, customFields: readonly AppointmentCustomField[] = []) {
  return z
    .object({
      patientId: z.string().nullable(),
      doctorId: z.string().min(1, 'validation.required.doctor'),
      assistantIds: z.array(z.string()).max(MAX_ASSISTANTS, 'appointments.dialog.errors.assistants'),
      roomId: z.string(),
      typeId: z.string(),
      date: z.string(),
      startTime: z.string(),
      endTime: z.string(),
      status: z.custom<AppointmentStatus>((value) => typeof value === 'string'),
      notifySms: z.boolean(),
      notifyWhatsapp: z.boolean(),
      title: text(200),
      details: text(2000),
      alertNote: text(500),
      isUrgent: z.boolean(),
      isOnline: z.boolean(),
      repeatKind: z.enum(['NONE', 'EVERY_N_DAYS', 'DATES']),
      everyDays: z.string(),
      count: z.string(),
      repeatDates: z.array(z.string()),
      customValues: z.record(z.string(), z.string()),
    })
    .superRefine((draft, context) => {
      for (const field of customFields) {
        const text = draft.customValues[field.id]?.trim() ?? '';
        const path = ['customValues', field.id];
        if (text === '' && field.isRequired) context.addIssue({ code: 'custom', path, message: 'validation.general.required' });
        else if (text !== '' && field.type === 'NUMBER' && !Number.isFinite(Number(text))) context.addIssue({ code: 'custom', path, message: 'errors.VALIDATION' });
      }
      const problem = timeProblem(draft, timeZone);
      if (problem) context.addIssue({ code: 'custom', path: [problem.field], message: problem.message });
      const rule = repeatRule(draft);
      if (problem || rule.kind === 'NONE') return;
      const series = expandSeries(wallInstant(draft.date, draft.startTime, timeZone)!, wallInstant(draft.date, draft.endTime, timeZone)!, rule, timeZone);
      if (!series.ok) {
        const message = series.refusal === 'tooMany' ? 'appointments.dialog.errors.seriesTooLong' : 'errors.VALIDATION';
        context.addIssue({ code: 'custom', path: ['repeatKind'], message });
      }
    });
}

const orNull = (value: string): string | null => (value.trim() === '' ? null : value.trim());

/**
 * The booking the draft makes: what the service checks for conflicts and what a create or rebook sends. Null while
 * the times are not a valid start before a fitting end, or no doctor is chosen.
 */
export function appointmentInput(
  draft: AppointmentDraft,
  branchId: string,
  timeZone: string,
  customFields: readonly AppointmentCustomField[],
  withRepeat = false,
): AppointmentInput | null {
  if (draft.doctorId === '' || timeProblem(draft, timeZone) !== null) return null;
  const repeat = withRepeat ? repeatInput(repeatRule(draft)) : undefined;
  return {
    ...(repeat ? { repeat } : {}),
    ...(customFields.length > 0 ? { customValues: customInput(draft.customValues, customFields) } : {}),
    branchId,
    doctorId: draft.doctorId,
    patientId: draft.patientId,
    roomId: orNull(draft.roomId),
    typeId: orNull(draft.typeId),
    assistantIds: draft.assistantIds.filter((id) => id !== draft.doctorId),
    startsAt: wallInstant(draft.date, draft.startTime, timeZone)!,
    endsAt: wallInstant(draft.date, draft.endTime, timeZone)!,
    status: draft.status,
    isUrgent: draft.isUrgent,
    isOnline: draft.isOnline,
    notifySms: draft.notifySms,
    notifyWhatsapp: draft.notifyWhatsapp,
    title: orNull(draft.title),
    details: orNull(draft.details),
    alertNote: orNull(draft.alertNote),
  };
}

/** The visit as the dialog loads it. */
export interface LoadedAppointment {
  readonly startsAt: string;
  readonly endsAt: string;
  readonly status: AppointmentStatus;
  readonly doctorId: string;
  readonly assistants: readonly { readonly id: string }[];
  readonly roomId?: string | null;
  readonly patientId?: string | null;
  readonly typeId?: string | null;
  readonly isUrgent: boolean;
  readonly isOnline: boolean;
  readonly notifySms: boolean;
  readonly notifyWhatsapp: boolean;
  readonly title?: string | null;
  readonly details?: string | null;
  readonly alertNote?: string | null;
  readonly customValues?: unknown;
}

/** A booking that does not repeat, with the repeat form's starting values. */
export const NO_REPEAT = { repeatKind: 'NONE', everyDays: '7', count: '2', repeatDates: [] as string[] } as const satisfies Partial<AppointmentDraft>;

const iso = (instant: string): string => new Date(instant).toISOString();

/** The booking a loaded visit is, in the form `appointmentInput` makes, for the edit's difference. */
export function loadedInput(appointment: LoadedAppointment, branchId: string, customFields: readonly AppointmentCustomField[]): AppointmentInput {
  return {
    ...(customFields.length > 0 ? { customValues: customInput(customTexts(appointment.customValues), customFields) } : {}),
    branchId,
    doctorId: appointment.doctorId,
    patientId: appointment.patientId ?? null,
    roomId: appointment.roomId ?? null,
    typeId: appointment.typeId ?? null,
    assistantIds: appointment.assistants.map((assistant) => assistant.id).filter((id) => id !== appointment.doctorId),
    startsAt: iso(appointment.startsAt),
    endsAt: iso(appointment.endsAt),
    status: appointment.status,
    isUrgent: appointment.isUrgent,
    isOnline: appointment.isOnline,
    notifySms: appointment.notifySms,
    notifyWhatsapp: appointment.notifyWhatsapp,
    title: appointment.title ?? null,
    details: appointment.details ?? null,
    alertNote: appointment.alertNote ?? null,
  };
}

/** The fields of a loaded visit, as the dialog shows them for an edit. */
export function draftOf(appointment: LoadedAppointment, timeZone: string): AppointmentDraft {
  const start = wallTime(appointment.startsAt, timeZone);
  const end = wallTime(appointment.endsAt, timeZone);
  return {
    patientId: appointment.patientId ?? null,
    doctorId: appointment.doctorId,
    assistantIds: appointment.assistants.map((assistant) => assistant.id),
    roomId: appointment.roomId ?? '',
    typeId: appointment.typeId ?? '',
    date: start.date,
    startTime: start.time,
    // A visit past midnight keeps its length: its end reads on the start's date as the time it ends.
    endTime: end.time,
    status: appointment.status,
    notifySms: appointment.notifySms,
    notifyWhatsapp: appointment.notifyWhatsapp,
    title: appointment.title ?? '',
    details: appointment.details ?? '',
    alertNote: appointment.alertNote ?? '',
    isUrgent: appointment.isUrgent,
    isOnline: appointment.isOnline,
    ...NO_REPEAT,
    customValues: customTexts(appointment.customValues),
  };
}
