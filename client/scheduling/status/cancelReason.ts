// The reason a visit is cancelled with: one of the clinic's reasons, or a written one — never both.

export const REASON_TEXT_MIN = 3;
export const REASON_TEXT_MAX = 500;

/** A chosen reason's id, or "text" for the written reason. */
export type ReasonChoice = string | 'text' | null;

export type CancelReason = { readonly reasonId: string } | { readonly reasonText: string };
export type CancelProblem = 'missing' | 'tooShort' | 'tooLong';

export function cancelReason(choice: ReasonChoice, text: string): CancelReason | CancelProblem {
  if (choice !== null && choice !== 'text') return { reasonId: choice };
  const written = text.trim();
  if (written === '') return 'missing';
  if (Array.from(written).length < REASON_TEXT_MIN) return 'tooShort';
  if (Array.from(written).length > REASON_TEXT_MAX) return 'tooLong';
  return { reasonText: written };
}
