import { skipToken, useQuery } from '@apollo/client/react';
import { useMemo } from 'react';
import { PatientSearchDocument, type PatientOptionFieldsFragment } from '../../src/gql/graphql';
import type { ApiError } from '../../foundation/api/apiError';
import { toApiError } from '../../foundation/api/toApiError';
import { useDebouncedValue } from '../../foundation/workspace/palette/useDebouncedValue';

/** Typing must pause this long, with the list open, before the text is sent. */
export const SEARCH_PAUSE_MS = 250;

export type PickerSearch =
  | { readonly kind: 'prompt' }
  | { readonly kind: 'searching' }
  | { readonly kind: 'empty' }
  | { readonly kind: 'failed'; readonly error: ApiError }
  | { readonly kind: 'found'; readonly options: readonly PatientOptionFieldsFragment[] };

/**
 * The picker's search: the text once it is non-blank and has stayed the same for a pause while the list is open,
 * limited to a branch when one is given, with the excluded patients left out of the answer.
 */
export function usePatientSearch(
  text: string,
  open: boolean,
  branchId: string | null | undefined,
  excludeIds: readonly string[] | undefined,
): PickerSearch {
  const term = open && text.trim() !== '' ? text : null;
  const settled = useDebouncedValue(term, SEARCH_PAUSE_MS);
  const stable = term !== null && settled === term;
  const { data, loading, error } = useQuery(
    PatientSearchDocument,
    stable ? { variables: { search: term, branchId: branchId ?? null }, fetchPolicy: 'network-only' } : skipToken,
  );
  const excludedKey = (excludeIds ?? []).join('\n');
  // The same answer keeps the same options, so the highlight survives re-renders.
  const options = useMemo(() => {
    const excluded = new Set(excludedKey.split('\n'));
    return (data?.patients.items ?? []).filter((patient) => !excluded.has(patient.id));
  }, [data, excludedKey]);
  if (term === null) return { kind: 'prompt' };
  if (!stable || loading) return { kind: 'searching' };
  if (error) return { kind: 'failed', error: toApiError(error) };
  return options.length === 0 ? { kind: 'empty' } : { kind: 'found', options };
}
