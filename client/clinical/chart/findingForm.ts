// What the finding dialog holds and checks before it sends anything.
import { z } from 'zod';
import type { ToothFindingFieldsFragment } from '../../src/gql/graphql';

/** The finding dialog's fields; a condition must be chosen (messages are catalogue keys). */
export const findingSchema = z.object({
  conditionId: z
    .string()
    .nullable()
    .transform((id, context) => {
      if (id !== null) return id;
      context.addIssue({ code: 'custom', message: 'toothPanel.dialog.conditionRequired' });
      return z.NEVER;
    }),
  notes: z.string(),
  doctorId: z.string().nullable(),
  appointmentId: z.string().nullable(),
  /** The parts of the one tooth an edited finding is on. */
  parts: z.array(z.string()),
});

export type FindingValues = z.input<typeof findingSchema>;
/** The checked fields a save sends from: a condition is chosen. */
export type CheckedFinding = z.output<typeof findingSchema>;

/** The fields a dialog opens with: the finding it edits, or a new one linked to the page's visit. */
export function initialFindingValues(editing: ToothFindingFieldsFragment | null, appointmentId: string | null): FindingValues {
  if (!editing) return { conditionId: null, notes: '', doctorId: null, appointmentId, parts: [] };
  return {
    conditionId: editing.conditionId,
    notes: editing.notes ?? '',
    doctorId: editing.doctorId ?? null,
    appointmentId: editing.appointmentId ?? null,
    parts: [...editing.parts],
  };
}
