import { useId } from 'react';
import { useT } from '../../../foundation/i18n/useLocale';
import { isMasked } from '../formValues';
import { MAX_EMERGENCY_PHONES } from '../patientInputSchema';
import { checkPhone } from '../phoneCheck';

export interface EmergencyPhonesProps {
  readonly phones: readonly string[];
  readonly onChange: (phones: string[]) => void;
  readonly country: string | null | undefined;
  readonly error?: string | undefined;
  readonly required?: boolean;
}

/** Up to three emergency phones; a hidden list can only be replaced as a whole. */
export function EmergencyPhones({ phones, onChange, country, error, required }: EmergencyPhonesProps) {
  const t = useT();
  const id = useId();
  const label = t('patient.field.emergencyPhones');
  const errorId = `${id}-error`;

  const body = phones.some(isMasked) ? (
    <div className="patient-form__masked">
      <span className="field-hint">{t('patientForm.phone.hiddenList')}</span>
      <button type="button" className="button" onClick={() => onChange([''])}>
        {t('patientForm.phone.replaceAll')}
      </button>
    </div>
  ) : (
    <>
      {phones.map((phone, index) => {
        const check = checkPhone(phone, country);
        const set = (value: string) => onChange(phones.map((item, at) => (at === index ? value : item)));
        return (
          <div key={index} className="patient-form__phone-row">
            <input
              className="patient-form__input"
              type="tel"
              inputMode="tel"
              dir="ltr"
              maxLength={30}
              value={phone}
              aria-label={`${label} ${index + 1}`}
              aria-invalid={error ? true : undefined}
              aria-describedby={error ? errorId : undefined}
              onChange={(event) => set(event.target.value)}
            />
            {phones.length > 1 && (
              <button
                type="button"
                className="button"
                aria-label={t('patientForm.phone.remove', { index: index + 1 })}
                onClick={() => onChange(phones.filter((_, at) => at !== index))}
              >
                ×
              </button>
            )}
            {check.kind !== 'empty' && (
              <p className="field-hint">
                {check.kind === 'valid' ? t('patientForm.phone.savedAs', { phone: check.e164 }) : t('patientForm.phone.invalid')}
              </p>
            )}
          </div>
        );
      })}
      {phones.length < MAX_EMERGENCY_PHONES && phones.every((phone) => phone.trim() !== '') && (
        <button type="button" className="button" onClick={() => onChange([...phones, ''])}>
          {t('patientForm.phone.add')}
        </button>
      )}
    </>
  );

  return (
    <fieldset className="patient-form__field patient-form__group" data-field="emergencyPhones">
      <legend className="patient-form__label">
        {label}
        {required && <span aria-hidden="true"> *</span>}
      </legend>
      {body}
      {error && (
        <p id={errorId} className="field-hint field-hint--error">
          {t(error)}
        </p>
      )}
    </fieldset>
  );
}
