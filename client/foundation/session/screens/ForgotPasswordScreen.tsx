import { useId, useRef, type FormEvent } from 'react';
import { useT } from '../../i18n/useLocale';
import { GoToSignIn } from '../links/GoToSignIn';
import { useForgotPassword } from '../links/useForgotPassword';
import type { ForgotSearch } from '../routing/searchSchemas';
import { PublicLayout } from './PublicLayout';

const PROBLEM_KEYS = {
  companyLogin: { required: 'auth.forgot.companyLoginRequired' },
  email: { required: 'auth.forgot.emailRequired', invalid: 'auth.forgot.invalidEmail' },
} as const;

/** Asks for a link to set a new password. */
export function ForgotPasswordScreen({ companyLogin }: ForgotSearch) {
  const t = useT();
  const id = useId();
  const form = useForgotPassword(companyLogin);
  const fields = { companyLogin: useRef<HTMLInputElement>(null), email: useRef<HTMLInputElement>(null) };

  async function onSubmit(event: FormEvent) {
    event.preventDefault();
    const problemField = await form.submit();
    if (problemField) fields[problemField].current?.focus();
  }

  const loginProblem = form.problems.companyLogin;
  const emailProblem = form.problems.email;
  const feedback = form.feedback;
  return (
    <PublicLayout>
      <h1>{t('auth.forgot.title')}</h1>
      <p>{t('auth.forgot.intro')}</p>
      {feedback?.kind === 'sent' ? <p className="alert alert--info" role="status">{t('auth.forgot.sent')}</p> : null}
      {feedback?.kind === 'failed' ? <p className="alert alert--error" role="alert">{t(`errors.${feedback.error.code}`)}</p> : null}
      <form className="forgot-form" noValidate onSubmit={(event) => void onSubmit(event)}>
        <label className="field">
          <span className="field__label">{t('auth.forgot.companyLogin')}</span>
          <input
            ref={fields.companyLogin}
            className="field__input"
            name="companyLogin"
            autoComplete="organization"
            value={form.companyLogin}
            aria-invalid={loginProblem ? true : undefined}
            aria-describedby={loginProblem ? `${id}-company-login-problem` : undefined}
            onChange={(event) => form.setCompanyLogin(event.target.value)}
          />
        </label>
        {loginProblem ? (
          <p id={`${id}-company-login-problem`} className="field__error">
            {t(PROBLEM_KEYS.companyLogin[loginProblem])}
          </p>
        ) : null}
        <label className="field">
          <span className="field__label">{t('auth.forgot.email')}</span>
          <input
            ref={fields.email}
            className="field__input"
            name="email"
            type="email"
            autoComplete="email"
            dir="ltr"
            value={form.email}
            aria-invalid={emailProblem ? true : undefined}
            aria-describedby={emailProblem ? `${id}-email-problem` : undefined}
            onChange={(event) => form.setEmail(event.target.value)}
          />
        </label>
        {emailProblem ? (
          <p id={`${id}-email-problem`} className="field__error">
            {t(PROBLEM_KEYS.email[emailProblem], { example: t('auth.forgot.exampleEmail') })}
          </p>
        ) : null}
        <button type="submit" className="button button--primary" aria-disabled={form.busy || undefined}>
          {form.busy ? t('auth.forgot.sending') : t('auth.forgot.send')}
        </button>
      </form>
      <GoToSignIn quiet />
    </PublicLayout>
  );
}
