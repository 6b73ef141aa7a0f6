// Whether a change to a visit sends the patient an SMS, and whether the desk is asked first.

/** The change the patient would be told of. */
export type SmsChange = 'BOOKED' | 'MOVED' | 'CANCELED';

/** What the clinic has set up for messaging; null settings while they have not loaded. */
export interface SmsSetup {
  readonly messagingAvailable: boolean;
  readonly settings: { readonly smsOnAppointment: boolean; readonly askBeforeSms: boolean } | null;
  /** Null while unknown. */
  readonly hasSmsCredits: boolean | null;
}

/** The visit as the change leaves it. */
export interface SmsSubject {
  readonly hasPatient: boolean;
  readonly notifySms: boolean;
  /** The start after the change (the new start of a move). */
  readonly startsAt: string;
  /** A move's start before it: a move that keeps the start sends nothing. */
  readonly previousStartsAt?: string;
  /** A finished visit being deleted no longer counts its SMS switch. */
  readonly isTerminal?: boolean;
}

/**
 * `none`: nothing is asked and no SMS goes out; `send`: the SMS goes out without a question; `ask`: the question;
 * `noCredits`: the no-credits notice in its place.
 */
export type SmsDecision = 'none' | 'send' | 'ask' | 'noCredits';

export function decideSms(
  setup: SmsSetup,
  change: SmsChange,
  subject: SmsSubject,
  now: number,
  alreadyChoseToSend = false,
): SmsDecision {
  if (!setup.messagingAvailable || setup.settings === null) return 'none';
  if (change === 'MOVED' && subject.previousStartsAt !== undefined && Date.parse(subject.previousStartsAt) === Date.parse(subject.startsAt)) {
    return 'none';
  }
  const switchedOn = subject.notifySms && !(change === 'CANCELED' && subject.isTerminal === true);
  const sends = setup.settings.smsOnAppointment && subject.hasPatient && switchedOn && Date.parse(subject.startsAt) > now;
  if (!sends) return 'none';
  if (!setup.settings.askBeforeSms || alreadyChoseToSend) return 'send';
  return setup.hasSmsCredits === false ? 'noCredits' : 'ask';
}

/** The key a "Send SMS" answer is remembered under until the change succeeds. */
export function smsAnswerKey(appointmentId: string | null, change: SmsChange, startsAt: string): string {
  return `${appointmentId ?? 'new'}|${change}|${Date.parse(startsAt)}`;
}
