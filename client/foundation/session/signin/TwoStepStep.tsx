import { useId, type FormEvent } from 'react';
import { useT } from '../../i18n/useLocale';
import { CODE_LENGTH, type Message, type TwoStepMode } from './signInRules';

export interface TwoStepStepProps {
  readonly mode: TwoStepMode;
  readonly code: string;
  readonly codeProblem: Message | null;
  readonly busy: boolean;
  readonly register: (name: 'code') => (element: HTMLElement | null) => void;
  readonly setCode: (value: string) => void;
  readonly switchMode: () => void;
  readonly back: () => void;
  readonly onSubmit: (event: FormEvent) => void;
}

export function TwoStepStep({ mode, code, codeProblem, busy, register, setCode, switchMode, back, onSubmit }: TwoStepStepProps) {
  const t = useT();
  const id = useId();
  const errorId = `${id}-error`;
  return (
    <form className="sign-in-form" noValidate onSubmit={onSubmit} aria-labelledby={`${id}-title`}>
      <button type="button" className="button button--quiet public-layout__secondary--start" onClick={back}>
        {t('auth.twoStep.back')}
      </button>
      <h1 id={`${id}-title`}>{t('auth.twoStep.title')}</h1>
      {mode === 'app' ? <p>{t('auth.twoStep.appPrompt')}</p> : null}
      <div className="field">
        <label className="field__label" htmlFor={`${id}-code`}>
          {t(mode === 'app' ? 'auth.twoStep.appCode' : 'auth.twoStep.backupCode')}
        </label>
        <input
          id={`${id}-code`}
          className="field__input"
          ref={register('code')}
          type="text"
          autoComplete="one-time-code"
          inputMode={mode === 'app' ? 'numeric' : 'text'}
          spellCheck={false}
          autoCapitalize="off"
          maxLength={CODE_LENGTH[mode]}
          value={code}
          aria-invalid={codeProblem ? true : undefined}
          aria-describedby={codeProblem ? errorId : undefined}
          onChange={(event) => setCode(event.target.value)}
        />
        {codeProblem ? (
          <p className="field__error" id={errorId}>
            {t(codeProblem.key)}
          </p>
        ) : null}
      </div>
      <button type="submit" className="button button--primary" aria-disabled={busy || undefined}>
        {t(busy ? 'auth.twoStep.submitting' : 'auth.twoStep.submit')}
      </button>
      <button type="button" className="button button--quiet public-layout__secondary" onClick={switchMode}>
        {t(mode === 'app' ? 'auth.twoStep.useBackup' : 'auth.twoStep.useApp')}
      </button>
    </form>
  );
}
