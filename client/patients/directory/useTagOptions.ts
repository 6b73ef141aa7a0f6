import { useQuery } from '@apollo/client/react';
import { PatientTagOptionsDocument } from '../../src/gql/graphql';

/** The clinic's patient tags, in the server's order; null until loaded. */
export function useTagOptions() {
  const { data, error } = useQuery(PatientTagOptionsDocument);
  return { tags: data?.patientTags ?? null, failed: error !== undefined };
}
