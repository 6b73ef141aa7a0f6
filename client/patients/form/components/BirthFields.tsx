import { useId, useMemo } from 'react';
import { DateField } from '../../../foundation/fields/date/DateField';
import { useLocale } from '../../../foundation/i18n/useLocale';
import { useShell } from '../../../foundation/shell/context/useShell';
import type { BirthMode, PatientFormValues } from '../formValues';
import { BIRTH_DATE_MIN } from '../patientInputSchema';
import { monthNames } from '../regionOptions';
import { SelectInput } from './inputs';

export interface BirthFieldsProps {
  readonly values: Pick<PatientFormValues, 'birthMode' | 'birthDate' | 'birthMonth' | 'birthDay'>;
  readonly onChange: <K extends 'birthMode' | 'birthDate' | 'birthMonth' | 'birthDay'>(field: K, value: PatientFormValues[K]) => void;
  readonly errors: Readonly<Record<string, string>>;
  readonly required?: boolean;
}

const DAYS = Array.from({ length: 31 }, (_, index) => String(index + 1));

/** The birth date, or only its month and day when the year is not known. */
export function BirthFields({ values, onChange, errors, required }: BirthFieldsProps) {
  const { t, locale: language } = useLocale();
  const { me } = useShell();
  const name = useId();
  const months = useMemo(() => monthNames(language).map((label, index) => ({ value: String(index + 1), label })), [language]);
  const days = useMemo(() => DAYS.map((day) => ({ value: day, label: new Intl.NumberFormat(language).format(Number(day)) })), [language]);

  return (
    <div className="patient-form__birth">
      <div role="radiogroup" aria-label={t('patientForm.birth.mode')} className="choice-group__options">
        {(['full', 'partial'] as BirthMode[]).map((mode) => (
          <label key={mode} className="choice-group__option">
            <input type="radio" name={name} checked={values.birthMode === mode} onChange={() => onChange('birthMode', mode)} />
            {t(`patientForm.birth.${mode}`)}
          </label>
        ))}
      </div>
      {values.birthMode === 'full' ? (
        <div className="patient-form__field" data-field="birthDate" data-invalid={errors.birthDate ? true : undefined}>
          <DateField
            label={t('patient.field.birthDate') + (required ? ' *' : '')}
            value={values.birthDate}
            onChange={(day) => onChange('birthDate', day)}
            min={BIRTH_DATE_MIN}
            birthDate
            timeZone={me.company.timeZone}
          />
          {errors.birthDate && <p className="field-hint field-hint--error">{t(errors.birthDate)}</p>}
        </div>
      ) : (
        <div className="patient-form__row">
          <SelectInput
            field="birthMonth"
            label={t('patient.field.birthMonth')}
            value={values.birthMonth}
            onChange={(value) => onChange('birthMonth', value)}
            options={months}
            emptyLabel={t('patientForm.notSet')}
            error={errors.birthMonth ?? (errors.birthDay ? undefined : errors.birthDate)}
          />
          <SelectInput
            field="birthDay"
            label={t('patient.field.birthDay')}
            value={values.birthDay}
            onChange={(value) => onChange('birthDay', value)}
            options={days}
            emptyLabel={t('patientForm.notSet')}
            error={errors.birthDay}
            hint={t('patientForm.birth.partialHint')}
          />
        </div>
      )}
    </div>
  );
}
