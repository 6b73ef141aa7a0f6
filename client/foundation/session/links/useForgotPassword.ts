import { useState } from 'react';
import type { ApiError } from '../../api/apiError';
import { plainApiError } from '../../api/plainApiError';
import { useStartServices } from '../../app/servicesContext';
import { useSingleFlight } from '../../hooks/useSingleFlight';
import { readLastCompanyLogin } from '../routing/lastCompanyLogin';
import { firstProblemField, forgotProblems, type ForgotField, type ForgotProblems } from './forgotForm';

export type ForgotFeedback = { readonly kind: 'sent' } | { readonly kind: 'failed'; readonly error: ApiError } | null;

export interface ForgotPasswordForm {
  readonly companyLogin: string;
  readonly email: string;
  setCompanyLogin(value: string): void;
  setEmail(value: string): void;
  /** Problems shown once the user tried to submit. */
  readonly problems: ForgotProblems;
  readonly feedback: ForgotFeedback;
  readonly busy: boolean;
  /** Sends the request when both entries pass; otherwise resolves with the field to focus. */
  submit(): Promise<ForgotField | null>;
}

/** The request for a reset link: clinic login from the address, else the last one used on this device. */
export function useForgotPassword(companyLoginFromAddress: string | undefined): ForgotPasswordForm {
  const { authApi } = useStartServices();
  const flight = useSingleFlight();
  const [companyLogin, setCompanyLogin] = useState(() => companyLoginFromAddress ?? readLastCompanyLogin());
  const [email, setEmail] = useState('');
  const [submitted, setSubmitted] = useState(false);
  const [feedback, setFeedback] = useState<ForgotFeedback>(null);

  async function submit(): Promise<ForgotField | null> {
    setSubmitted(true);
    const field = firstProblemField(forgotProblems(companyLogin, email));
    if (field !== null) return field;
    await flight.run(async () => {
      setFeedback(null);
      try {
        await authApi.forgotPassword(companyLogin.trim(), email.trim());
        setFeedback({ kind: 'sent' });
      } catch (error) {
        setFeedback({ kind: 'failed', error: plainApiError(error) });
      }
    });
    return null;
  }

  return {
    companyLogin,
    email,
    setCompanyLogin,
    setEmail,
    problems: submitted ? forgotProblems(companyLogin, email) : {},
    feedback,
    busy: flight.busy,
    submit,
  };
}
