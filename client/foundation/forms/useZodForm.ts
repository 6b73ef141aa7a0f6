import { zodResolver } from '@hookform/resolvers/zod';
import { useForm, type DefaultValues, type FieldValues, type UseFormReturn } from 'react-hook-form';
import type { $ZodType } from 'zod/v4/core';

/** A form whose values are checked by a zod schema: `TInput` is what the fields hold, `TOutput` what a save receives. */
export type ZodForm<TInput extends FieldValues, TOutput = TInput> = UseFormReturn<TInput, unknown, TOutput>;

/**
 * The form state of a dialog or screen: its fields start from `defaultValues`, the schema checks them on submit and,
 * once submitted, again as each field changes. Messages in the schema are catalogue keys.
 */
export function useZodForm<TInput extends FieldValues, TOutput = TInput>(
  schema: $ZodType<TOutput, TInput>,
  defaultValues: DefaultValues<TInput>,
): ZodForm<TInput, TOutput> {
  return useForm<TInput, unknown, TOutput>({ resolver: zodResolver(schema), defaultValues });
}
