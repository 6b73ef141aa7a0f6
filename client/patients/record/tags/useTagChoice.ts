import { useQuery } from '@apollo/client/react';
import { useEffect, useState } from 'react';
import { PatientTagOptionsDocument } from '../../../src/gql/graphql';

/**
 * The tags ticked in the edit-tags dialog: each opening starts from the patient's current tags, and the clinic's tags
 * are loaded while the dialog is open.
 */
export function useTagChoice(open: boolean, current: readonly string[]) {
  const [chosen, setChosen] = useState<readonly string[]>(current);
  const options = useQuery(PatientTagOptionsDocument, { skip: !open });

  useEffect(() => {
    if (open) setChosen(current);
    // Only opening resets the ticks; a refetched record while the dialog is open must not undo them.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [open]);

  return {
    chosen,
    tags: options.data?.patientTags ?? [],
    loading: options.loading,
    error: options.error ?? null,
    retry: () => void options.refetch(),
    toggle: (id: string) => setChosen((ticked) => (ticked.includes(id) ? ticked.filter((tag) => tag !== id) : [...ticked, id])),
  };
}
