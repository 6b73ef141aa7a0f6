import { useEffect, useState } from 'react';
import { useRouter } from '@tanstack/react-router';
import { plainApiError } from '../../api/plainApiError';
import { useStartServices } from '../../app/servicesContext';
import { useSingleFlight } from '../../hooks/useSingleFlight';
import { readLastCompanyLogin, saveLastCompanyLogin } from '../routing/lastCompanyLogin';
import { useFinishSignIn } from '../routing/finishSignIn';
import type { SessionTokens, SignedOutReason } from '../types';
import {
  arrivalFeedback,
  checkCredentials,
  checkTwoStepCode,
  firstEmptyField,
  messageOfCode,
  NO_FEEDBACK,
  PASSWORD_CHANGED,
  RESET_EXPIRED,
  signInFailure,
  twoStepFailure,
  type CredentialEntries,
  type CredentialField,
  type Feedback,
  type Message,
  type TwoStepMode,
} from './signInRules';
import { usePendingFocus } from './usePendingFocus';

export interface SignInSearch {
  readonly redirect?: string;
  readonly reason?: Exclude<SignedOutReason, null>;
  readonly notice?: 'passwordChanged';
}

export type SignInStep =
  | { readonly kind: 'credentials' }
  | { readonly kind: 'twoStep'; readonly challengeToken: string }
  | { readonly kind: 'forcedReset'; readonly resetToken: string };

export type SignInFocus = CredentialField | 'code';

/** The three steps of signing in on one page, the feedback above them, and where the focus goes. */
export function useSignIn({ redirect, reason, notice }: SignInSearch) {
  const { authApi, session } = useStartServices();
  const history = useRouter().history;
  const finishSignIn = useFinishSignIn();
  const flight = useSingleFlight();
  const focus = usePendingFocus<SignInFocus>();

  const [entries, setEntries] = useState<CredentialEntries>(() => ({
    companyLogin: readLastCompanyLogin(),
    identifier: '',
    password: '',
  }));
  const [initialFocus] = useState(() => firstEmptyField(entries));
  useEffect(() => {
    if (initialFocus) focus.focus(initialFocus);
  }, [focus, initialFocus]);
  const [submitted, setSubmitted] = useState(false);
  const [step, setStep] = useState<SignInStep>({ kind: 'credentials' });
  const [feedback, setFeedback] = useState<Feedback>(() => arrivalFeedback(reason, notice));
  const [resendOffered, setResendOffered] = useState(false);
  const [mode, setMode] = useState<TwoStepMode>('app');
  const [code, setCode] = useState('');
  const [codeProblem, setCodeProblem] = useState<Message | null>(null);

  const missing = submitted ? missingFields(entries) : [];

  function showAlert(alert: Message) {
    setFeedback({ alert, status: null });
  }

  function backToCredentials(next: Feedback, focusOn: CredentialField = 'password') {
    setStep({ kind: 'credentials' });
    setFeedback(next);
    setResendOffered(false);
    focus.focus(focusOn);
  }

  /** Installs the tokens and opens the app; a token the device cannot keep is reported as an unknown failure. */
  async function acceptAndFinish(tokens: SessionTokens, companyLogin: string) {
    try {
      await session.accept(tokens);
    } catch (error) {
      console.error('Keeping the new session on this device failed', error);
      showAlert(messageOfCode('UNKNOWN'));
      return;
    }
    saveLastCompanyLogin(companyLogin);
    await finishSignIn(redirect, 'password');
  }

  async function submitCredentials() {
    setSubmitted(true);
    const check = checkCredentials(entries);
    if (check.kind === 'missing') {
      focus.focus(check.fields[0] as CredentialField);
      return;
    }
    await flight.run(async () => {
      setFeedback(NO_FEEDBACK);
      setResendOffered(false);
      const { credentials } = check;
      let result;
      try {
        result = await authApi.signIn(credentials);
      } catch (error) {
        const failure = signInFailure(error);
        if (failure.kind === 'forcedReset') {
          setStep({ kind: 'forcedReset', resetToken: failure.resetToken });
          return;
        }
        showAlert(failure.alert);
        setResendOffered(failure.resend);
        if (failure.clearPassword) setEntries((current) => ({ ...current, password: '' }));
        focus.focus(failure.clearPassword ? 'password' : 'identifier');
        return;
      }
      if (result.kind === 'twoFactorRequired') {
        enterTwoStep(result.challengeToken);
        return;
      }
      await acceptAndFinish(result.tokens, credentials.companyLogin);
    });
  }

  function enterTwoStep(challengeToken: string) {
    setMode('app');
    setCode('');
    setCodeProblem(null);
    setStep({ kind: 'twoStep', challengeToken });
    focus.focus('code');
  }

  async function resendVerification() {
    const check = checkCredentials(entries);
    if (check.kind === 'missing') return;
    await flight.run(async () => {
      try {
        await authApi.resendVerification(check.credentials.companyLogin, check.credentials.identifier);
      } catch (error) {
        showAlert(messageOfCode(plainApiError(error).code));
        return;
      }
      setResendOffered(false);
      setFeedback({ alert: null, status: { key: 'auth.signIn.resent' } });
    });
  }

  async function submitCode(challengeToken: string) {
    const check = checkTwoStepCode(mode, code);
    if (check.kind === 'missing') {
      setCodeProblem(check.message);
      focus.focus('code');
      return;
    }
    await flight.run(async () => {
      setFeedback(NO_FEEDBACK);
      let tokens;
      try {
        tokens = await authApi.confirmTwoFactorToken(challengeToken, check.code);
      } catch (error) {
        const failure = twoStepFailure(error);
        if (failure.kind === 'forcedReset') setStep({ kind: 'forcedReset', resetToken: failure.resetToken });
        else if (failure.kind === 'timedOut') backToCredentials({ alert: failure.alert, status: null });
        else {
          showAlert(failure.alert);
          if (failure.clearCode) setCode('');
          focus.focus('code');
        }
        return;
      }
      await acceptAndFinish(tokens, entries.companyLogin.trim());
    });
  }

  function switchMode() {
    setMode((current) => (current === 'app' ? 'backup' : 'app'));
    setCode('');
    setCodeProblem(null);
    setFeedback(NO_FEEDBACK);
    focus.focus('code');
  }

  function openForgotPassword() {
    const companyLogin = entries.companyLogin.trim();
    history.push(companyLogin === '' ? '/auth/forgot' : `/auth/forgot?${new URLSearchParams({ companyLogin }).toString()}`);
  }

  return {
    step,
    feedback,
    resendOffered,
    busy: flight.busy,
    register: focus.register,
    credentials: {
      entries,
      missing,
      setEntry: (field: CredentialField, value: string) => setEntries((current) => ({ ...current, [field]: value })),
      submit: submitCredentials,
      resendVerification,
      openForgotPassword,
    },
    twoStep: {
      mode,
      code,
      codeProblem,
      setCode: (value: string) => {
        setCode(value);
        setCodeProblem(null);
      },
      switchMode,
      submit: submitCode,
      back: () => backToCredentials(NO_FEEDBACK),
    },
    forcedReset: {
      send: (resetToken: string, password: string) => authApi.resetPassword(resetToken, password),
      onDone: () => {
        setEntries((current) => ({ ...current, password: '' }));
        backToCredentials({ alert: null, status: PASSWORD_CHANGED });
      },
      onExpired: () => backToCredentials({ alert: RESET_EXPIRED, status: null }),
    },
  };
}

function missingFields(entries: CredentialEntries): CredentialField[] {
  const check = checkCredentials(entries);
  return check.kind === 'missing' ? [...check.fields] : [];
}
