import { useQuery } from '@apollo/client/react';
import { useEffect } from 'react';
import { useWatch } from 'react-hook-form';
import { z } from 'zod';
import { useZodForm } from '../../../foundation/forms/useZodForm';
import { PatientTagOptionsDocument } from '../../../src/gql/graphql';

/** The edit-tags form: the ids of the ticked tags, saved as the patient's whole list. */
const tagChoiceSchema = z.object({ tagIds: z.array(z.string()) });

/**
 * The tags ticked in the edit-tags dialog: each opening starts from the patient's current tags, and the clinic's tags
 * are loaded while the dialog is open.
 */
export function useTagChoice(open: boolean, current: readonly string[]) {
  const form = useZodForm(tagChoiceSchema, { tagIds: [...current] });
  const chosen = useWatch({ control: form.control, name: 'tagIds' });
  const options = useQuery(PatientTagOptionsDocument, { skip: !open });

  useEffect(() => {
    if (open) form.reset({ tagIds: [...current] });
    // Only opening resets the ticks; a refetched record while the dialog is open must not undo them.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [open]);

  return {
    chosen,
    tags: options.data?.patientTags ?? [],
    loading: options.loading,
    error: options.error ?? null,
    retry: () => void options.refetch(),
    toggle: (id: string) =>
      form.setValue('tagIds', chosen.includes(id) ? chosen.filter((tag) => tag !== id) : [...chosen, id], { shouldDirty: true }),
  };
}
