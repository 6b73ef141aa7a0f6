import { useQuery } from '@apollo/client/react';
import { useCallback, useMemo } from 'react';
import { useSave, useSaveScope } from '../../../foundation/api/useSave';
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
  const links = useQuery(PatientFamilyLinksDocument, { variables: { patientId }, notifyOnNetworkStatusChange: true });
  const scope = useSaveScope();
  const addLink = useSave(AddPatientFamilyDocument, {
    scope,
    errors: {
      CONFLICT: 'patientProfile.family.conflict',
      VALIDATION: (error) => (error.extensions['field'] === 'relativeId' ? 'patientProfile.family.self' : undefined),
    },
  });
  const removeLink = useSave(RemovePatientFamilyDocument, { scope });
  const items = useMemo(() => links.data?.patientFamily ?? [], [links.data]);
  const linkedIds = useMemo(() => items.flatMap((link) => (link.relative ? [link.relative.id] : [])), [items]);

  const keysFor = useCallback((relativeId: string | null) => [patientRecordKey(patientId), ...(relativeId ? [patientRecordKey(relativeId)] : [])], [patientId]);

  const add = useCallback(
    async (relativeId: string, relation: FamilyRelation, isPrimary: boolean) => {
      const outcome = await addLink.run(
        { input: { patientId, relativeId, relation, isPrimary } },
        { invalidates: keysFor(relativeId) },
      );
      return outcome.status === 'saved';
    },
    [addLink, patientId, keysFor],
  );

  const remove = useCallback(
    async (linkId: string, relativeId: string | null) => {
      await removeLink.run({ id: linkId }, { invalidates: keysFor(relativeId) });
    },
    [removeLink, keysFor],
  );

  const refetch = links.refetch;
  return {
    items,
    linkedIds,
    loading: links.loading && !links.data,
    error: links.error,
    retry: () => void refetch().catch(() => undefined),
    busy: scope.flight.busy,
    failure: scope.failure?.text ?? null,
    add,
    remove,
  };
}
