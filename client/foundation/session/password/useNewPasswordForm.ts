import { useEffect, useState } from 'react';
import { plainApiError } from '../../api/plainApiError';
import { useSingleFlight } from '../../hooks/useSingleFlight';
import type { Message } from '../signin/signInRules';
import { messageOfCode } from '../signin/signInRules';
import { usePendingFocus } from '../signin/usePendingFocus';
import { checkNewPassword, markedRules, type RepeatProblem } from './newPasswordCheck';

export interface NewPasswordFormOptions {
  /** Sends the new password; rejects with the server's refusal. */
  readonly send: (password: string) => Promise<void>;
  readonly onDone: () => void;
  /** The reset token expired or was already used. */
  readonly onExpired: () => void;
}

export type NewPasswordField = 'password' | 'repeat';

export function useNewPasswordForm({ send, onDone, onExpired }: NewPasswordFormOptions) {
  const flight = useSingleFlight();
  const focus = usePendingFocus<NewPasswordField>();
  const [password, setPasswordValue] = useState('');
  const [repeat, setRepeatValue] = useState('');
  const [shown, setShown] = useState(false);
  const [submitted, setSubmitted] = useState(false);
  const [refused, setRefused] = useState(false);
  const [repeatProblem, setRepeatProblem] = useState<RepeatProblem | null>(null);
  const [alert, setAlert] = useState<Message | null>(null);
  const [rulesOpened, setRulesOpened] = useState(false);

  const marked = markedRules(password, { submitted, refused });
  useEffect(() => {
    if (marked.length > 0) setRulesOpened(true);
  }, [marked.length]);

  function setPassword(value: string) {
    setPasswordValue(value);
    setRefused(false);
  }

  function setRepeat(value: string) {
    setRepeatValue(value);
    setRepeatProblem(null);
  }

  async function submit() {
    setSubmitted(true);
    const check = checkNewPassword(password, repeat);
    if (check.kind === 'weak') {
      focus.focus('password');
      return;
    }
    if (check.kind === 'repeat') {
      setRepeatProblem(check.problem);
      focus.focus('repeat');
      return;
    }
    await flight.run(async () => {
      setAlert(null);
      try {
        await send(password);
      } catch (error) {
        const apiError = plainApiError(error);
        if (apiError.code === 'NOT_FOUND') onExpired();
        else if (apiError.code === 'VALIDATION') {
          setRefused(true);
          focus.focus('password');
        } else setAlert(messageOfCode(apiError.code));
        return;
      }
      onDone();
    });
  }

  return {
    password,
    repeat,
    shown,
    marked,
    rulesOpen: rulesOpened || marked.length > 0,
    repeatProblem,
    alert,
    busy: flight.busy,
    register: focus.register,
    setPassword,
    setRepeat,
    toggleShown: () => setShown((value) => !value),
    submit,
  };
}
