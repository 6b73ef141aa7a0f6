import { useId, useRef } from 'react';
import { useT } from '../../../foundation/i18n/useLocale';
import { isMasked } from '../formValues';
import { checkPhone } from '../phoneCheck';
import { describedBy, FormField } from './FormField';

export interface PhoneInputProps {
  readonly field: string;
  readonly label: string;
  readonly value: string;
  readonly onChange: (value: string) => void;
  readonly country: string | null | undefined;
  readonly error?: string | undefined;
  readonly required?: boolean;
}

/** A phone: how it will be saved as the user types, or, when hidden, a way to replace it. */
export function PhoneInput({ field, label, value, onChange, country, error, required }: PhoneInputProps) {
  const t = useT();
  const id = useId();
  const input = useRef<HTMLInputElement>(null);

  if (isMasked(value)) {
    const replace = () => {
      onChange('');
      requestAnimationFrame(() => input.current?.focus());
    };
    return (
      <FormField field={field} id={id} label={label} error={error} required={required} hint={t('patientForm.phone.hidden')}>
        <div className="patient-form__masked">
          <input id={id} className="patient-form__input" value={value} readOnly dir="ltr" aria-describedby={describedBy(id, error, true)} />
          <button type="button" className="button" onClick={replace}>
            {t('patientForm.phone.replace')}
          </button>
        </div>
      </FormField>
    );
  }

  const check = checkPhone(value, country);
  const hint =
    check.kind === 'valid' ? t('patientForm.phone.savedAs', { phone: check.e164 }) : check.kind === 'invalid' ? t('patientForm.phone.invalid') : null;
  return (
    <FormField field={field} id={id} label={label} error={error} required={required} hint={hint}>
      <input
        ref={input}
        id={id}
        name={field}
        className="patient-form__input"
        type="tel"
        inputMode="tel"
        dir="ltr"
        autoComplete="off"
        maxLength={30}
        value={value}
        aria-invalid={error ? true : undefined}
        aria-describedby={describedBy(id, error, hint)}
        onChange={(event) => onChange(event.target.value)}
      />
    </FormField>
  );
}
