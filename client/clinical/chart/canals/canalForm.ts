// What the canal record dialog checks and sends.
import { z } from 'zod';
import type { CanalMeasurementInput, CanalRecordInput, CanalRecordUpdateInput } from '../../../src/gql/graphql';
import { normalizeDigits } from '../../../foundation/locale/numbers/digits';
import { canalNames } from '../../teeth/canals';

export const MAX_WORKING_LENGTH_MM = 40;

export interface CanalMeasurement {
  readonly name: string;
  readonly workingLengthMm: number;
  readonly referencePoint: string | null;
}

/** A stored canal record as the dialog edits it. */
export interface CanalRecordValue {
  readonly id: string;
  readonly tooth: number;
  readonly referencePoints: string | null;
  readonly doctorId: string | null;
  readonly appointmentId: string | null;
  readonly canals: readonly CanalMeasurement[];
  readonly doctor?: { readonly id: string; readonly name: string } | null;
}

/**
 * A typed working length in mm: null when blank, 'invalid' unless above 0 and at most 40 with at most one decimal
 * (Arabic-Indic digits and the Arabic decimal separator are read too).
 */
export function parseLength(text: string): number | null | 'invalid' {
  const typed = normalizeDigits(text.trim()).replace(/[٫,]/, '.');
  if (typed === '') return null;
  if (!/^\d+(\.\d)?$/.test(typed)) return 'invalid';
  const mm = Number(typed);
  return mm > 0 && mm <= MAX_WORKING_LENGTH_MM ? mm : 'invalid';
}

const canalRowSchema = z.object({
  name: z.string(),
  length: z.string().refine((length) => parseLength(length) !== 'invalid', 'toothPanel.canals.lengthInvalid'),
  referencePoint: z.string(),
});

/** The canal dialog's fields: a row per canal of the tooth, at least one with a working length (messages are catalogue keys). */
export const canalSchema = z.object({
  rows: z.array(canalRowSchema).refine((rows) => rows.some((row) => parseLength(row.length) !== null), 'toothPanel.canals.lengthRequired'),
  referencePoints: z.string(),
  doctorId: z.string().nullable(),
  appointmentId: z.string().nullable(),
});

/** One canal of the tooth as typed: the length as text (mm) and its reference point. */
export type CanalRow = z.input<typeof canalRowSchema>;
export type CanalDraft = z.input<typeof canalSchema>;

/** One row per canal name of the tooth, filled from the record when there is one. */
export function initialCanalDraft(
  tooth: number,
  record: CanalRecordValue | null,
  defaultDoctorId: string | null,
  appointmentId: string | null,
): CanalDraft {
  const rows = canalNames(tooth).map((name) => {
    const stored = record?.canals.find((canal) => canal.name === name);
    return { name, length: stored ? String(stored.workingLengthMm) : '', referencePoint: stored?.referencePoint ?? '' };
  });
  if (!record) return { rows, referencePoints: '', doctorId: defaultDoctorId, appointmentId };
  return { rows, referencePoints: record.referencePoints ?? '', doctorId: record.doctorId, appointmentId: record.appointmentId };
}

/** The canals that have a length, with their trimmed reference point when not empty. */
export function canalsToSend(rows: readonly CanalRow[]): CanalMeasurementInput[] {
  return rows.flatMap((row) => {
    const length = parseLength(row.length);
    if (typeof length !== 'number') return [];
    const referencePoint = row.referencePoint.trim();
    return [referencePoint === '' ? { name: row.name, workingLengthMm: length } : { name: row.name, workingLengthMm: length, referencePoint }];
  });
}

function blankAsNull(text: string): string | null {
  const trimmed = text.trim();
  return trimmed === '' ? null : trimmed;
}

export function newCanalInput(patientId: string, tooth: number, draft: CanalDraft, userId: string): CanalRecordInput {
  const input: CanalRecordInput = { patientId, tooth, canals: canalsToSend(draft.rows) };
  const referencePoints = blankAsNull(draft.referencePoints);
  if (referencePoints !== null) input.referencePoints = referencePoints;
  if (draft.doctorId !== null && draft.doctorId !== userId) input.doctorId = draft.doctorId;
  if (draft.appointmentId !== null) input.appointmentId = draft.appointmentId;
  return input;
}

function sameCanals(stored: readonly CanalMeasurement[], sent: readonly CanalMeasurementInput[]): boolean {
  return (
    stored.length === sent.length &&
    stored.every((canal, index) => {
      const other = sent[index];
      return (
        other !== undefined &&
        canal.name === other.name &&
        canal.workingLengthMm === other.workingLengthMm &&
        (canal.referencePoint ?? null) === (other.referencePoint ?? null)
      );
    })
  );
}

/** The canals only when they differ from the stored list (in order), and the other fields that changed; null for none. */
export function canalChanges(record: CanalRecordValue, draft: CanalDraft): CanalRecordUpdateInput | null {
  const input: CanalRecordUpdateInput = {};
  const canals = canalsToSend(draft.rows);
  if (!sameCanals(record.canals, canals)) input.canals = canals;
  const referencePoints = blankAsNull(draft.referencePoints);
  if (referencePoints !== (record.referencePoints ?? null)) input.referencePoints = referencePoints;
  if (draft.doctorId !== record.doctorId) input.doctorId = draft.doctorId;
  if (draft.appointmentId !== record.appointmentId) input.appointmentId = draft.appointmentId;
  return Object.keys(input).length === 0 ? null : input;
}

/** The row of the n-th canal sent (the server names canals by their place in the sent list); null when none. */
export function sentRowIndex(rows: readonly CanalRow[], sentIndex: number): number | null {
  const sent = rows.flatMap((row, index) => (typeof parseLength(row.length) === 'number' ? [index] : []));
  return sent[sentIndex] ?? null;
}
