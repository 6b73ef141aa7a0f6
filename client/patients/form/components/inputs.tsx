import { useId, type ReactNode } from 'react';
import { describedBy, FormField } from './FormField';

interface FieldBase {
  readonly field: string;
  readonly label: string;
  readonly value: string;
  readonly onChange: (value: string) => void;
  readonly error?: string | undefined;
  readonly hint?: ReactNode;
  readonly required?: boolean;
}

export interface TextInputProps extends FieldBase {
  readonly maxLength: number;
  readonly type?: 'text' | 'email' | 'tel';
  readonly multiline?: boolean;
  readonly dir?: 'auto' | 'ltr';
  readonly inputMode?: 'text' | 'decimal' | 'numeric' | 'tel' | 'email';
}

export function TextInput({ field, label, value, onChange, error, hint, required, maxLength, type = 'text', multiline, dir = 'auto', inputMode }: TextInputProps) {
  const id = useId();
  const common = {
    id,
    name: field,
    value,
    maxLength,
    dir,
    required,
    'aria-invalid': error ? true : undefined,
    'aria-describedby': describedBy(id, error, hint),
    className: 'patient-form__input',
  } as const;
  return (
    <FormField field={field} id={id} label={label} error={error} hint={hint} required={required}>
      {multiline ? (
        <textarea {...common} rows={3} onChange={(event) => onChange(event.target.value)} />
      ) : (
        <input {...common} type={type} inputMode={inputMode} autoComplete="off" onChange={(event) => onChange(event.target.value)} />
      )}
    </FormField>
  );
}

export interface SelectOption {
  readonly value: string;
  readonly label: string;
}

export interface SelectInputProps extends FieldBase {
  readonly options: readonly SelectOption[];
  /** The label of the empty choice; none offered when absent. */
  readonly emptyLabel?: string;
}

export function SelectInput({ field, label, value, onChange, error, hint, required, options, emptyLabel }: SelectInputProps) {
  const id = useId();
  return (
    <FormField field={field} id={id} label={label} error={error} hint={hint} required={required}>
      <select
        id={id}
        name={field}
        className="patient-form__input"
        value={value}
        aria-invalid={error ? true : undefined}
        aria-describedby={describedBy(id, error, hint)}
        onChange={(event) => onChange(event.target.value)}
      >
        {emptyLabel !== undefined && <option value="">{emptyLabel}</option>}
        {options.map((option) => (
          <option key={option.value} value={option.value}>
            {option.label}
          </option>
        ))}
      </select>
    </FormField>
  );
}
