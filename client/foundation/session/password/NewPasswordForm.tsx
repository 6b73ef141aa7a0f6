import { useId, type FormEvent } from 'react';
import { useT } from '../../i18n/useLocale';
import { PASSWORD_RULES } from './passwordRules';
import { useNewPasswordForm, type NewPasswordFormOptions } from './useNewPasswordForm';

/** "New password" and its repetition with the rules it must meet; used wherever a password is set. */
export function NewPasswordForm(options: NewPasswordFormOptions) {
  const t = useT();
  const id = useId();
  const form = useNewPasswordForm(options);
  const rulesId = `${id}-rules`;
  const repeatErrorId = `${id}-repeat-error`;

  function onSubmit(event: FormEvent) {
    event.preventDefault();
    void form.submit();
  }

  return (
    <form className="new-password-form" noValidate onSubmit={onSubmit}>
      {form.alert ? (
        <p className="alert alert--error" role="alert">
          {t(form.alert.key, form.alert.values)}
        </p>
      ) : null}
      <label className="field">
        <span className="field__label">{t('auth.password.new')}</span>
        <input
          ref={form.register('password')}
          className="field__input"
          type={form.shown ? 'text' : 'password'}
          autoComplete="new-password"
          value={form.password}
          aria-invalid={form.marked.length > 0 || undefined}
          aria-describedby={form.rulesOpen ? rulesId : undefined}
          onChange={(event) => form.setPassword(event.target.value)}
        />
      </label>
      <label className="field">
        <span className="field__label">{t('auth.password.repeat')}</span>
        <input
          ref={form.register('repeat')}
          className="field__input"
          type={form.shown ? 'text' : 'password'}
          autoComplete="new-password"
          value={form.repeat}
          aria-invalid={form.repeatProblem ? true : undefined}
          aria-describedby={form.repeatProblem ? repeatErrorId : undefined}
          onChange={(event) => form.setRepeat(event.target.value)}
        />
      </label>
      {form.repeatProblem ? (
        <p className="field__error" id={repeatErrorId}>
          {t(form.repeatProblem === 'empty' ? 'auth.password.repeatRequired' : 'auth.password.mismatch')}
        </p>
      ) : null}
      <button type="button" className="button button--quiet public-layout__secondary--start" aria-pressed={form.shown} onClick={form.toggleShown}>
        {t(form.shown ? 'auth.password.hide' : 'auth.password.show')}
      </button>
      {form.rulesOpen ? (
        <div className="password-rules" id={rulesId}>
          <p>{t('auth.password.rulesTitle')}</p>
          <ul>
            {PASSWORD_RULES.map((rule) => {
              const failing = form.marked.includes(rule);
              return (
                <li key={rule} className={failing ? 'password-rules__rule--failing' : undefined} data-failing={failing || undefined}>
                  {t(`auth.password.rules.${rule}`)}
                  {failing ? <span className="password-rules__note"> ({t('auth.password.ruleFailing')})</span> : null}
                </li>
              );
            })}
          </ul>
        </div>
      ) : null}
      <button type="submit" className="button button--primary" aria-disabled={form.busy || undefined}>
        {t(form.busy ? 'auth.password.saving' : 'auth.password.save')}
      </button>
    </form>
  );
}
