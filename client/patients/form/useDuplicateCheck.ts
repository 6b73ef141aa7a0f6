import { skipToken, useQuery } from '@apollo/client/react';
import { useMemo } from 'react';
import { PatientDuplicatesDocument, type PatientDuplicatesQuery, type PatientInput } from '../../src/gql/graphql';
import { useDebouncedValue } from '../../foundation/workspace/palette/useDebouncedValue';
import { duplicateProbe, probeWorthAsking } from './duplicateProbe';
import type { PatientFormValues } from './formValues';

/** The probe must stay the same this long before it is sent. */
export const DUPLICATE_PAUSE_MS = 400;

export type DuplicateCheck =
  | { readonly kind: 'idle' }
  | { readonly kind: 'checking' }
  | { readonly kind: 'found'; readonly duplicates: PatientDuplicatesQuery['patientDuplicates'] };

/**
 * The live duplicate check: once the probe is worth asking and has stayed the same for a pause, the server is asked
 * (never from the cache), leaving out the patient being edited. A failure shows nothing: the check never blocks.
 */
export function useDuplicateCheck(values: PatientFormValues, excludeId: string | null): DuplicateCheck {
  const probe = useMemo(() => duplicateProbe(values), [values]);
  const key = probeWorthAsking(probe) ? JSON.stringify(probe) : null;
  const settled = useDebouncedValue(key, DUPLICATE_PAUSE_MS);
  const stable = key !== null && settled === key;
  const { data, loading } = useQuery(
    PatientDuplicatesDocument,
    stable ? { variables: { input: JSON.parse(key) as PatientInput, excludeId }, fetchPolicy: 'network-only' } : skipToken,
  );
  if (key === null) return { kind: 'idle' };
  if (!stable || loading) return { kind: 'checking' };
  const duplicates = data?.patientDuplicates ?? [];
  return duplicates.length > 0 ? { kind: 'found', duplicates } : { kind: 'idle' };
}
