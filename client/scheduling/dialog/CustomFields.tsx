import { FieldError } from '../../foundation/forms/FieldError';
import type { ZodForm } from '../../foundation/forms/useZodForm';
import { useT } from '../../foundation/i18n/useLocale';
import { customFieldName, type AppointmentCustomField, type AppointmentDraft } from './appointmentForm';

export interface CustomFieldsProps {
  readonly form: ZodForm<AppointmentDraft>;
  readonly fields: readonly (AppointmentCustomField & { readonly name: string; readonly options: readonly string[]; readonly order: number })[];
  readonly error: (name: string) => string | null;
  readonly id: (name: string) => string;
}

/** The clinic's own fields of an appointment, in its order, the required ones marked. */
export function CustomFields({ form, fields, error, id }: CustomFieldsProps) {
  const t = useT();
  return (
    <>
      {[...fields]
        .sort((a, b) => a.order - b.order)
        .map((field) => {
          const name = customFieldName(field.id) as `customValues.${string}`;
          const message = error(name);
          const common = { id: id(`custom-${field.id}`), 'aria-invalid': message === null ? undefined : true, 'aria-required': field.isRequired || undefined };
          return (
            <div className="dialog__field" key={field.id}>
              <label htmlFor={common.id}>
                {field.name}
                {field.isRequired && <span aria-hidden="true"> *</span>}
              </label>
              {field.type === 'CHOICE' ? (
                <select {...common} {...form.register(name)}>
                  <option value="">{t('appointments.dialog.none')}</option>
                  {field.options.map((option) => (
                    <option key={option} value={option}>
                      {option}
                    </option>
                  ))}
                </select>
              ) : (
                <input
                  {...common}
                  type={field.type === 'DATE' ? 'date' : 'text'}
                  inputMode={field.type === 'NUMBER' ? 'decimal' : undefined}
                  dir={field.type === 'TEXT' ? 'auto' : 'ltr'}
                  maxLength={field.type === 'TEXT' ? 500 : undefined}
                  {...form.register(name)}
                />
              )}
              <FieldError text={message} />
            </div>
          );
        })}
    </>
  );
}
