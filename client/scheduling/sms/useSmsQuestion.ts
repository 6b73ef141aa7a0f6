import { skipToken, useQuery } from '@apollo/client/react';
import { useCallback, useRef, useState } from 'react';
import { useShell } from '../../foundation/shell/context/useShell';
import { CommsSettingsDocument } from '../../messages/public';
import { SmsCreditsDocument } from '../../src/gql/graphql';
import { decideSms, smsAnswerKey, type SmsChange, type SmsSubject } from './smsDecision';

/** How a change goes on after the SMS decision: as it is, with the visit's SMS switched off for good, or not at all. */
export type SmsOutcome = 'goOn' | 'switchOff' | 'abort';

export interface SmsQuestionState {
  readonly kind: 'ask' | 'noCredits';
  readonly change: SmsChange;
  /** The patient's name, null for "The patient". */
  readonly name: string | null;
  readonly answer: (outcome: SmsOutcome) => void;
}

/**
 * The SMS decision before a booking or a change of a visit, with its question when the clinic asks first. A "Send
 * SMS" answer is remembered for the same visit, change and start until `succeeded`, so a retry does not ask again.
 */
export function useSmsQuestion() {
  const { me } = useShell();
  const available = me.messagingAvailable;
  const comms = useQuery(CommsSettingsDocument, available ? {} : skipToken);
  const credits = useQuery(SmsCreditsDocument, available ? {} : skipToken);
  const [question, setQuestion] = useState<SmsQuestionState | null>(null);
  const sendAnswers = useRef(new Set<string>());
  const setup = { messagingAvailable: available, settings: comms.data?.companySettings ?? null, hasSmsCredits: credits.data?.hasSmsCredits ?? null };
  const latest = useRef(setup);
  latest.current = setup;

  const decide = useCallback((change: SmsChange, subject: SmsSubject, appointmentId: string | null, name: string | null): Promise<SmsOutcome> => {
    const key = smsAnswerKey(appointmentId, change, subject.startsAt);
    const decision = decideSms(latest.current, change, subject, Date.now(), sendAnswers.current.has(key));
    if (decision === 'none' || decision === 'send') return Promise.resolve('goOn');
    return new Promise((resolve) =>
      setQuestion({
        kind: decision,
        change,
        name,
        answer: (outcome) => {
          if (decision === 'ask' && outcome === 'goOn') sendAnswers.current.add(key);
          setQuestion(null);
          resolve(outcome);
        },
      }),
    );
  }, []);

  return {
    /** Whether the clinic has messaging at all; without it the SMS switches wait, marked "Coming soon". */
    available,
    decide,
    question,
    succeeded: useCallback(() => sendAnswers.current.clear(), []),
  };
}
