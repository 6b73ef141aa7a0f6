import type { ReactNode } from 'react';
import { useT } from '../../../foundation/i18n/useLocale';

export interface FormFieldProps {
  /** The form field name; the wrapper carries it so errors and focus can find it. */
  readonly field: string;
  readonly id: string;
  readonly label: string;
  readonly error?: string | undefined;
  readonly hint?: ReactNode;
  readonly required?: boolean;
  readonly children: ReactNode;
}

/** A label, its control, a hint and the field's error message. */
export function FormField({ field, id, label, error, hint, required, children }: FormFieldProps) {
  const t = useT();
  return (
    <div className="patient-form__field" data-field={field} data-invalid={error ? true : undefined}>
      <label className="patient-form__label" htmlFor={id}>
        {label}
        {required && <span aria-hidden="true"> *</span>}
      </label>
      {children}
      {hint && (
        <p id={`${id}-hint`} className="field-hint">
          {hint}
        </p>
      )}
      {error && (
        <p id={`${id}-error`} className="field-hint field-hint--error">
          {t(error)}
        </p>
      )}
    </div>
  );
}

/** The ids an input names in `aria-describedby`. */
export function describedBy(id: string, error: string | undefined, hint: unknown): string | undefined {
  return [hint ? `${id}-hint` : null, error ? `${id}-error` : null].filter(Boolean).join(' ') || undefined;
}
