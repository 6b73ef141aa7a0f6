import type { TimelineEntryFieldsFragment, TimelineKind } from '../../../src/gql/graphql';

export type Tone = 'danger' | 'success' | 'neutral';

const OWN_TITLES: Readonly<Record<string, readonly [string, Tone]>> = {
  'APPOINTMENT:CANCELED': ['appointmentCanceled', 'danger'],
  'APPOINTMENT:NOSHOW': ['appointmentMissed', 'danger'],
  'APPOINTMENT:COMPLETED': ['appointmentCompleted', 'success'],
  'OPERATION:REJECTED': ['operationRejected', 'danger'],
  'OPERATION:COMPLETED': ['operationCompleted', 'success'],
  'PAYMENT:FAILED': ['paymentFailed', 'danger'],
};

/** The title a kind and status pair has of its own (a key under `timeline.statusTitle`), and the row's tone. */
export function statusTitle(kind: TimelineKind, status: string | null | undefined): { key: string | null; tone: Tone } {
  const own = status ? OWN_TITLES[`${kind}:${status}`] : undefined;
  if (own) return { key: own[0], tone: own[1] };
  return { key: null, tone: status === 'COMPLETED' ? 'success' : 'neutral' };
}

export interface RowTexts {
  /** The kind's label. */
  readonly kind: string;
  /** The status title's text, when the pair has one. */
  readonly statusTitle: string | null;
  /** The entry's own title in the interface's language. */
  readonly title: string | null;
  readonly tooth: string | null;
  /** The formatted amount, the price-hidden text, or null when the row shows none. */
  readonly amount: string | null;
}

export interface RowLines {
  readonly title: string;
  readonly meta: string;
}

const SEPARATOR = ' · ';

/**
 * The row's title (subject and status title, or the kind label when both are empty) and its meta line (the kind label
 * when the title came from the subject alone, and the amount).
 */
export function rowLines(texts: RowTexts): RowLines {
  const subject = [texts.title, texts.tooth].filter((part): part is string => Boolean(part)).join(SEPARATOR);
  const title = [subject, texts.statusTitle].filter((part): part is string => Boolean(part)).join(SEPARATOR) || texts.kind;
  const fromSubjectAlone = subject !== '' && !texts.statusTitle;
  const meta = [fromSubjectAlone ? texts.kind : null, texts.amount].filter((part): part is string => Boolean(part)).join(SEPARATOR);
  return { title, meta };
}

/** Whether the row shows an amount: always for operations (hidden prices say so), for money kinds when present. */
export function amountShown(entry: Pick<TimelineEntryFieldsFragment, 'kind' | 'amountMinor'>): 'amount' | 'hidden' | null {
  if (entry.kind === 'OPERATION') return entry.amountMinor === null || entry.amountMinor === undefined ? 'hidden' : 'amount';
  if (['INVOICE', 'PAYMENT', 'QUOTATION'].includes(entry.kind)) return entry.amountMinor === null || entry.amountMinor === undefined ? null : 'amount';
  return null;
}
