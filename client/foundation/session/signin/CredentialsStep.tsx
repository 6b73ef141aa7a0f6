import { useId, useState, type FormEvent } from 'react';
import { useT } from '../../i18n/useLocale';
import { CREDENTIAL_FIELDS, type CredentialEntries, type CredentialField } from './signInRules';

export interface CredentialsStepProps {
  readonly entries: CredentialEntries;
  readonly missing: readonly CredentialField[];
  readonly busy: boolean;
  readonly register: (name: CredentialField) => (element: HTMLElement | null) => void;
  readonly setEntry: (field: CredentialField, value: string) => void;
  readonly submit: () => Promise<void>;
  readonly openForgotPassword: () => void;
}

const AUTOCOMPLETE: Readonly<Record<CredentialField, string>> = {
  companyLogin: 'organization',
  identifier: 'username',
  password: 'current-password',
};

export function CredentialsStep(props: CredentialsStepProps) {
  const t = useT();
  const id = useId();
  const [shown, setShown] = useState(false);
  const { entries, missing, busy, register, setEntry } = props;

  function onSubmit(event: FormEvent) {
    event.preventDefault();
    void props.submit();
  }

  return (
    <form className="sign-in-form" noValidate onSubmit={onSubmit} aria-labelledby={`${id}-title`}>
      <h1 id={`${id}-title`}>{t('auth.signIn.title')}</h1>
      {CREDENTIAL_FIELDS.map((field) => {
        const problem = missing.includes(field);
        const errorId = `${id}-${field}-error`;
        return (
          <div className="field" key={field}>
            <label className="field__label" htmlFor={`${id}-${field}`}>
              {t(`auth.signIn.${field}`)}
            </label>
            <div className={field === 'password' ? 'field__with-action' : undefined}>
              <input
                id={`${id}-${field}`}
                className="field__input"
                ref={register(field)}
                type={field === 'password' && !shown ? 'password' : 'text'}
                autoComplete={AUTOCOMPLETE[field]}
                spellCheck={false}
                autoCapitalize="off"
                value={entries[field]}
                aria-invalid={problem || undefined}
                aria-describedby={problem ? errorId : undefined}
                onChange={(event) => setEntry(field, event.target.value)}
              />
              {field === 'password' ? (
                <button type="button" className="button button--quiet" aria-pressed={shown} onClick={() => setShown((value) => !value)}>
                  {t(shown ? 'auth.signIn.hidePassword' : 'auth.signIn.showPassword')}
                </button>
              ) : null}
            </div>
            {problem ? (
              <p className="field__error" id={errorId}>
                {t(`auth.signIn.required.${field}`)}
              </p>
            ) : null}
          </div>
        );
      })}
      <button type="submit" className="button button--primary" aria-disabled={busy || undefined}>
        {t(busy ? 'auth.signIn.submitting' : 'auth.signIn.submit')}
      </button>
      <button type="button" className="button button--quiet public-layout__secondary" onClick={props.openForgotPassword}>
        {t('auth.signIn.forgot')}
      </button>
    </form>
  );
}
