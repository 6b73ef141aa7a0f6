import type { FormEvent } from 'react';
import { useT } from '../../i18n/useLocale';
import { NewPasswordForm } from '../password/NewPasswordForm';
import { CredentialsStep } from '../signin/CredentialsStep';
import { SignInFeedback } from '../signin/SignInFeedback';
import { TwoStepStep } from '../signin/TwoStepStep';
import { useSignIn, type SignInSearch } from '../signin/useSignIn';
import { useSignInReadyMark } from '../signin/useSignInReadyMark';
import { PublicLayout } from './PublicLayout';

export type { SignInSearch };

/** Credentials, then two-step verification or a required new password when the server asks for them. */
export function SignInScreen(search: SignInSearch) {
  const t = useT();
  const signIn = useSignIn(search);
  const { step } = signIn;
  useSignInReadyMark(step.kind === 'credentials');

  return (
    <PublicLayout>
      <SignInFeedback feedback={signIn.feedback} onResend={signIn.resendOffered ? signIn.credentials.resendVerification : undefined} />
      {step.kind === 'credentials' ? (
        <CredentialsStep
          {...signIn.credentials}
          busy={signIn.busy}
          register={signIn.register}
        />
      ) : null}
      {step.kind === 'twoStep' ? (
        <TwoStepStep
          {...signIn.twoStep}
          busy={signIn.busy}
          register={signIn.register}
          onSubmit={(event: FormEvent) => {
            event.preventDefault();
            void signIn.twoStep.submit(step.challengeToken);
          }}
        />
      ) : null}
      {step.kind === 'forcedReset' ? (
        <section aria-labelledby="forced-reset-title">
          <h1 id="forced-reset-title">{t('auth.reset.title')}</h1>
          <p className="alert alert--warning">{t('errors.MUST_RESET_PASSWORD')}</p>
          <NewPasswordForm
            send={(password) => signIn.forcedReset.send(step.resetToken, password)}
            onDone={signIn.forcedReset.onDone}
            onExpired={signIn.forcedReset.onExpired}
          />
        </section>
      ) : null}
    </PublicLayout>
  );
}
