import { useT } from '../../i18n/useLocale';
import type { Feedback } from './signInRules';

export interface SignInFeedbackProps {
  readonly feedback: Feedback;
  /** Offered with the alert when the account's email address is not verified yet. */
  readonly onResend: (() => void) | undefined;
}

/** At most one alert and one status note above the form. */
export function SignInFeedback({ feedback, onResend }: SignInFeedbackProps) {
  const t = useT();
  const { alert, status } = feedback;
  return (
    <div className="sign-in-feedback">
      <div role="alert">
        {alert ? (
          <div className="alert alert--error">
            <p>{t(alert.key, alert.values)}</p>
            {onResend ? (
              <button type="button" className="button button--quiet" onClick={onResend}>
                {t('auth.signIn.resend')}
              </button>
            ) : null}
          </div>
        ) : null}
      </div>
      <div role="status">{status ? <p className="alert alert--info">{t(status.key, status.values)}</p> : null}</div>
    </div>
  );
}
