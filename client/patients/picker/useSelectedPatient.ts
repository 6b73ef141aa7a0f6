import { skipToken, useQuery } from '@apollo/client/react';
import { PatientComboboxPatientDocument, type PatientOptionFieldsFragment } from '../../src/gql/graphql';
import type { ApiError } from '../../foundation/api/apiError';
import { toApiError } from '../../foundation/api/toApiError';

export interface SelectedPatient {
  readonly patient: PatientOptionFieldsFragment | null;
  readonly loading: boolean;
  readonly error: ApiError | null;
}

/**
 * The patient the field holds: the option the user chose when it is the value, else loaded by id (a form reopened
 * with a saved value knows only the id).
 */
export function useSelectedPatient(value: string | null, chosen: PatientOptionFieldsFragment | null): SelectedPatient {
  const known = chosen !== null && chosen.id === value ? chosen : null;
  const { data, loading, error } = useQuery(
    PatientComboboxPatientDocument,
    value === null || known !== null ? skipToken : { variables: { id: value } },
  );
  if (value === null) return { patient: null, loading: false, error: null };
  if (known) return { patient: known, loading: false, error: null };
  return {
    patient: data?.patient.id === value ? data.patient : null,
    loading,
    error: error && !loading ? toApiError(error) : null,
  };
}
