import { useId } from 'react';
import { DateField } from '../../../foundation/fields/date/DateField';
import { useT } from '../../../foundation/i18n/useLocale';
import { customFieldKey } from '../validateForm';
import { describedBy, FormField } from './FormField';
import { SelectInput, TextInput } from './inputs';

export interface CustomFieldDefinition {
  readonly id: string;
  readonly name: string;
  readonly type: 'TEXT' | 'NUMBER' | 'CHOICE' | 'DATE';
  readonly options: readonly string[];
  readonly isRequired: boolean;
}

export interface CustomFieldInputsProps {
  readonly fields: readonly CustomFieldDefinition[];
  readonly values: Readonly<Record<string, string>>;
  readonly onChange: (id: string, value: string) => void;
  readonly errors: Readonly<Record<string, string>>;
}

function NumberInput({ field, value, onChange, error }: { field: CustomFieldDefinition; value: string; onChange: (value: string) => void; error?: string | undefined }) {
  const id = useId();
  const key = customFieldKey(field.id);
  return (
    <FormField field={key} id={id} label={field.name} error={error} required={field.isRequired}>
      <input
        id={id}
        className="patient-form__input"
        inputMode="decimal"
        dir="ltr"
        value={value}
        aria-invalid={error ? true : undefined}
        aria-describedby={describedBy(id, error, null)}
        onChange={(event) => onChange(event.target.value)}
      />
    </FormField>
  );
}

/** The clinic's own patient fields, in their order. */
export function CustomFieldInputs({ fields, values, onChange, errors }: CustomFieldInputsProps) {
  const t = useT();
  return (
    <>
      {fields.map((field) => {
        const key = customFieldKey(field.id);
        const value = values[field.id] ?? '';
        const set = (next: string) => onChange(field.id, next);
        switch (field.type) {
          case 'NUMBER':
            return <NumberInput key={field.id} field={field} value={value} onChange={set} error={errors[key]} />;
          case 'CHOICE':
            return (
              <SelectInput
                key={field.id}
                field={key}
                label={field.name}
                value={value}
                onChange={set}
                required={field.isRequired}
                error={errors[key]}
                emptyLabel={t('patientForm.notSet')}
                options={field.options.map((option) => ({ value: option, label: option }))}
              />
            );
          case 'DATE':
            return (
              <div key={field.id} className="patient-form__field" data-field={key}>
                <DateField label={field.name + (field.isRequired ? ' *' : '')} value={value} onChange={set} />
                {value !== '' && (
                  <button type="button" className="button" onClick={() => set('')}>
                    {t('patientForm.clear')}
                  </button>
                )}
                {errors[key] && <p className="field-hint field-hint--error">{t(errors[key])}</p>}
              </div>
            );
          case 'TEXT':
            return (
              <TextInput key={field.id} field={key} label={field.name} value={value} onChange={set} maxLength={1000} required={field.isRequired} error={errors[key]} />
            );
        }
      })}
    </>
  );
}
