import { get, type FieldValues, type Path, type UseFormReturn } from 'react-hook-form';
import { useT } from '../i18n/useLocale';
import type { TranslationValues } from '../i18n/translator';

/**
 * A field of the form, the whole of a list field (`rows.root`: a rule about all its rows), or `root.<name>`: a refusal
 * about something the form shows but does not edit.
 */
export type ErrorPlace<TInput extends FieldValues> = Path<TInput> | `${Path<TInput>}.root` | `root.${string}`;

/**
 * The message at a field of the form in the user's language, or null while the field has none. The form's messages
 * are catalogue keys; `values` fills the key's placeholders.
 */
export function useFieldError<TInput extends FieldValues, TOutput>(form: UseFormReturn<TInput, unknown, TOutput>) {
  const t = useT();
  const { errors } = form.formState;
  return (place: ErrorPlace<TInput>, values?: TranslationValues): string | null => {
    const error: { message?: unknown } | undefined = get(errors, place);
    const message = error?.message;
    return typeof message === 'string' && message !== '' ? t(message, values) : null;
  };
}
