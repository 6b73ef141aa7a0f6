// What the note dialog checks and sends.
import { z } from 'zod';
import type { NoteInput, NoteUpdateInput } from '../../../src/gql/graphql';

export const NOTE_BODY_MAX = 10000;
export const NOTE_URL_MAX = 2000;

/** A stored note as the dialog edits it. */
export interface NoteRecord {
  readonly id: string;
  readonly body: string;
  readonly url: string | null;
  readonly starred: boolean;
  readonly doctorId: string | null;
  readonly appointmentId: string | null;
  readonly doctor?: { readonly id: string; readonly name: string } | null;
}

/** The note dialog's fields and what they must hold before anything is sent (messages are catalogue keys). */
export const noteSchema = z.object({
  body: z
    .string()
    .refine((body) => body.trim() !== '', 'toothPanel.note.bodyRequired')
    .refine((body) => body.trim().length <= NOTE_BODY_MAX, 'toothPanel.note.bodyTooLong'),
  url: z.string().refine((url) => url.trim() === '' || isWebLink(url.trim()), 'toothPanel.note.urlInvalid'),
  starred: z.boolean(),
  doctorId: z.string().nullable(),
  appointmentId: z.string().nullable(),
});

export type NoteDraft = z.input<typeof noteSchema>;

/** An address with the http or https scheme. */
export function isWebLink(text: string): boolean {
  if (text.length > NOTE_URL_MAX) return false;
  try {
    const { protocol } = new URL(text);
    return protocol === 'http:' || protocol === 'https:';
  } catch {
    return false;
  }
}

/**
 * What choosing a template does to the body: an empty body, or one still equal to some template's body, is
 * replaced at once; anything else the user wrote needs a confirmation first.
 */
export function templateChoice(body: string, templateBodies: readonly string[]): 'replace' | 'confirm' {
  const current = body.trim();
  return current === '' || templateBodies.some((template) => template.trim() === current) ? 'replace' : 'confirm';
}

/** A new note's input: the trimmed body, the star, the link if any, a doctor other than the user, the visit. */
export function newNoteInput(patientId: string, tooth: number | null, draft: NoteDraft, userId: string): NoteInput {
  const input: NoteInput = { patientId, body: draft.body.trim(), starred: draft.starred };
  if (tooth !== null) input.tooth = tooth;
  const url = draft.url.trim();
  if (url !== '') input.url = url;
  if (draft.doctorId !== null && draft.doctorId !== userId) input.doctorId = draft.doctorId;
  if (draft.appointmentId !== null) input.appointmentId = draft.appointmentId;
  return input;
}

/** Only what changed in an edited note (a cleared link becomes null); null when nothing did. */
export function noteChanges(stored: NoteRecord, draft: NoteDraft): NoteUpdateInput | null {
  const input: NoteUpdateInput = {};
  const body = draft.body.trim();
  if (body !== stored.body) input.body = body;
  const url = draft.url.trim() === '' ? null : draft.url.trim();
  if (url !== (stored.url ?? null)) input.url = url;
  if (draft.starred !== stored.starred) input.starred = draft.starred;
  if (draft.doctorId !== stored.doctorId) input.doctorId = draft.doctorId;
  if (draft.appointmentId !== stored.appointmentId) input.appointmentId = draft.appointmentId;
  return Object.keys(input).length === 0 ? null : input;
}

/** The draft a dialog opens with: the stored note, or an empty one for the default doctor and the page's visit. */
export function initialNoteDraft(note: NoteRecord | null, defaultDoctorId: string | null, appointmentId: string | null): NoteDraft {
  if (note) {
    return { body: note.body, url: note.url ?? '', starred: note.starred, doctorId: note.doctorId, appointmentId: note.appointmentId };
  }
  return { body: '', url: '', starred: false, doctorId: defaultDoctorId, appointmentId };
}
