// What the finding dialog and the quick tool send.
import type { FindingUpdateInput, RecordFindingsInput } from '../../src/gql/graphql';
import { EFFECTS, type ToothEffect } from '../teeth/effects';
import type { ChartSelection } from './selection';
import { CHART_REASONS, type ChartReason } from '../../src/gql/contract';

export interface FindingDraft {
  conditionId: string | null;
  notes: string;
  doctorId: string | null;
  appointmentId: string | null;
}

export interface StoredFinding {
  conditionId: string;
  parts: readonly string[];
  notes: string | null;
  doctorId: string | null;
  appointmentId: string | null;
}

function cleanNotes(notes: string): string | null {
  const trimmed = notes.trim();
  return trimmed === '' ? null : trimmed;
}

/** The teeth of a new finding: every selected tooth, with the picked parts only when one tooth is selected. */
export function selectedTeeth(selection: ChartSelection): { tooth: number; parts: string[] }[] {
  const single = selection.teeth.length === 1;
  return selection.teeth.map((tooth) => ({ tooth, parts: single ? [...selection.parts] : [] }));
}

/**
 * The teeth a quick paint records: an effect that sits on parts takes the picked parts when exactly that one tooth
 * was selected with parts, else the occlusal surface; other effects no parts. A tooth painted twice counts once.
 */
export function paintedTeeth(painted: readonly number[], effect: ToothEffect, selection: ChartSelection) {
  const picked = selection.teeth.length === 1 && selection.parts.length > 0 ? selection : null;
  return [...new Set(painted)].map((tooth) => {
    if (!EFFECTS[effect].onParts) return { tooth, parts: [] as string[] };
    return { tooth, parts: picked?.teeth[0] === tooth ? [...picked.parts] : ['o'] };
  });
}

/** A new finding's input; a doctor equal to the signed-in user is left out (the server uses the caller). */
export function recordFindingsInput(
  patientId: string,
  conditionId: string,
  teeth: { tooth: number; parts: string[] }[],
  draft: Omit<FindingDraft, 'conditionId'>,
  userId: string,
): RecordFindingsInput {
  const input: RecordFindingsInput = { patientId, conditionId, teeth };
  if (draft.doctorId !== null && draft.doctorId !== userId) input.doctorId = draft.doctorId;
  if (draft.appointmentId !== null) input.appointmentId = draft.appointmentId;
  const notes = cleanNotes(draft.notes);
  if (notes !== null) input.notes = notes;
  return input;
}

function sameList(a: readonly string[], b: readonly string[]): boolean {
  return a.length === b.length && a.every((value, index) => value === b[index]);
}

/** Only what changed in an edited finding (parts compared in order, blank notes as null); null when nothing did. */
export function findingChanges(stored: StoredFinding, draft: FindingDraft, parts: readonly string[]): FindingUpdateInput | null {
  const input: FindingUpdateInput = {};
  if (draft.conditionId !== null && draft.conditionId !== stored.conditionId) input.conditionId = draft.conditionId;
  if (!sameList(parts, stored.parts)) input.parts = [...parts];
  const notes = cleanNotes(draft.notes);
  if (notes !== (stored.notes ?? null)) input.notes = notes;
  if (draft.doctorId !== stored.doctorId) input.doctorId = draft.doctorId;
  if (draft.appointmentId !== stored.appointmentId) input.appointmentId = draft.appointmentId;
  return Object.keys(input).length === 0 ? null : input;
}

/** The default doctor of a finding: the signed-in user when a doctor on the branch's calendar today, else none. */
export function defaultFindingDoctor(userId: string, doctorsToday: readonly { id: string }[] | undefined): string | null {
  return doctorsToday?.some((doctor) => doctor.id === userId) ? userId : null;
}

export interface ConditionLike {
  name: string;
  nameAr?: string | null;
  code?: string | null;
}

/** Whether a condition's name, Arabic name or code contains the typed text, ignoring case. */
export function conditionMatches(condition: ConditionLike, typed: string): boolean {
  const text = typed.trim().toLowerCase();
  if (text === '') return true;
  return [condition.name, condition.nameAr, condition.code].some((value) => value?.toLowerCase().includes(text) ?? false);
}

/** The field of the dialog a server validation error belongs on. */
export const FINDING_FIELDS = ['teeth', 'conditionId', 'notes', 'doctorId', 'appointmentId'] as const;
export type FindingField = (typeof FINDING_FIELDS)[number];

/** The message key for a server validation reason on teeth and parts. */
export function reasonKey(reason: unknown): string {
  return CHART_REASONS.some((known) => known === reason) ? `chart.reason.${reason as ChartReason}` : 'chart.reason.other';
}
