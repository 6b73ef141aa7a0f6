import { useApolloClient, useQuery } from '@apollo/client/react';
import { useCallback, useMemo, useState } from 'react';
import { toApiError } from '../../../foundation/api/toApiError';
import { invalidates } from '../../../foundation/cache/invalidates';
import { useSingleFlight } from '../../../foundation/hooks/useSingleFlight';
import { useT } from '../../../foundation/i18n/useLocale';
import {
  AddPatientFamilyDocument,
  PatientFamilyLinksDocument,
  RemovePatientFamilyDocument,
  type FamilyRelation,
} from '../../../src/gql/graphql';
import { patientRecordKey } from '../keys';

export const FAMILY_RELATIONS: readonly FamilyRelation[] = [
  'FATHER', 'MOTHER', 'SON', 'DAUGHTER', 'HUSBAND', 'WIFE', 'BROTHER', 'SISTER', 'GRANDPARENT', 'GRANDCHILD', 'GUARDIAN',
  'OTHER',
];

/** The patient's family links, and adding or removing one (both patients' records change). */
export function useFamily(patientId: string) {
  const client = useApolloClient();
  const t = useT();
  const flight = useSingleFlight();
  const links = useQuery(PatientFamilyLinksDocument, { variables: { patientId }, notifyOnNetworkStatusChange: true });
  const [failure, setFailure] = useState<string | null>(null);
  const items = useMemo(() => links.data?.patientFamily ?? [], [links.data]);
  const linkedIds = useMemo(() => items.flatMap((link) => (link.relative ? [link.relative.id] : [])), [items]);

  const keysFor = useCallback((relativeId: string | null) => [patientRecordKey(patientId), ...(relativeId ? [patientRecordKey(relativeId)] : [])], [patientId]);

  const add = useCallback(
    (relativeId: string, relation: FamilyRelation, isPrimary: boolean) =>
      flight.run(async () => {
        setFailure(null);
        try {
          await client.mutate({
            mutation: AddPatientFamilyDocument,
            variables: { input: { patientId, relativeId, relation, isPrimary } },
            ...invalidates(keysFor(relativeId)),
          });
          return true;
        } catch (error) {
          const problem = toApiError(error);
          setFailure(
            problem.code === 'CONFLICT' ? t('patientProfile.family.conflict')
            : problem.code === 'VALIDATION' && problem.extensions['field'] === 'relativeId' ? t('patientProfile.family.self')
            : t(`errors.${problem.code}`),
          );
          return false;
        }
      }),
    [flight, client, patientId, keysFor, t],
  );

  const remove = useCallback(
    (linkId: string, relativeId: string | null) =>
      flight.run(async () => {
        setFailure(null);
        try {
          await client.mutate({ mutation: RemovePatientFamilyDocument, variables: { id: linkId }, ...invalidates(keysFor(relativeId)) });
        } catch (error) {
          setFailure(t(`errors.${toApiError(error).code}`));
        }
      }),
    [flight, client, keysFor, t],
  );

  const refetch = links.refetch;
  return {
    items,
    linkedIds,
    loading: links.loading && !links.data,
    error: links.error,
    retry: () => void refetch().catch(() => undefined),
    busy: flight.busy,
    failure,
    add,
    remove,
  };
}
