import type { ApolloClient } from '@apollo/client';
import {
  BulkConfirmPatientsDocument,
  BulkDeletePatientsDocument,
  BulkSetPatientDisabledDocument,
  BulkSetPatientDueDateDocument,
  BulkSetPatientPractitionerDocument,
  BulkUpdatePatientTagsDocument,
} from '../../../src/gql/graphql';
import { invalidates } from '../../../foundation/cache/invalidates';
import { patientListKeys } from '../keys';

/** The most patients one bulk change may name. */
export const MAX_BULK_PATIENTS = 500;

/** One change applied to every selected patient. */
export type BulkChange =
  | { readonly kind: 'addTags'; readonly tagIds: readonly string[] }
  | { readonly kind: 'removeTags'; readonly tagIds: readonly string[] }
  | { readonly kind: 'practitioner'; readonly practitionerId: string | null }
  | { readonly kind: 'disable' }
  | { readonly kind: 'enable' }
  | { readonly kind: 'delete' }
  | { readonly kind: 'approve' }
  | { readonly kind: 'recall'; readonly dueDate: string | null; readonly dueNote: string | null };

/**
 * Sends the change for the patients and answers how many the server changed (null when it said nothing); the
 * directory's lists are fetched again afterwards.
 */
export async function sendBulkChange(client: ApolloClient, change: BulkChange, patientIds: readonly string[]): Promise<number | null> {
  const ids = [...patientIds];
  const refresh = invalidates(patientListKeys.all);
  switch (change.kind) {
    case 'addTags':
    case 'removeTags': {
      const tagIds = [...change.tagIds];
      const variables = change.kind === 'addTags' ? { patientIds: ids, add: tagIds, remove: [] } : { patientIds: ids, add: [], remove: tagIds };
      const { data } = await client.mutate({ mutation: BulkUpdatePatientTagsDocument, variables, ...refresh });
      return data?.bulkUpdatePatientTags ?? null;
    }
    case 'practitioner': {
      const variables = { patientIds: ids, practitionerId: change.practitionerId };
      const { data } = await client.mutate({ mutation: BulkSetPatientPractitionerDocument, variables, ...refresh });
      return data?.bulkSetPatientPractitioner ?? null;
    }
    case 'disable':
    case 'enable': {
      const variables = { patientIds: ids, value: change.kind === 'disable' };
      const { data } = await client.mutate({ mutation: BulkSetPatientDisabledDocument, variables, ...refresh });
      return data?.bulkSetPatientDisabled ?? null;
    }
    case 'delete': {
      const { data } = await client.mutate({ mutation: BulkDeletePatientsDocument, variables: { patientIds: ids }, ...refresh });
      return data?.bulkDeletePatients ?? null;
    }
    case 'approve': {
      const { data } = await client.mutate({ mutation: BulkConfirmPatientsDocument, variables: { patientIds: ids }, ...refresh });
      return data?.bulkConfirmPatients ?? null;
    }
    case 'recall': {
      const variables = { patientIds: ids, dueDate: change.dueDate, dueNote: change.dueNote };
      const { data } = await client.mutate({ mutation: BulkSetPatientDueDateDocument, variables, ...refresh });
      return data?.bulkSetPatientDueDate ?? null;
    }
  }
}

/** The catalogue key of the text for a failed bulk change. */
export function bulkFailureKey(change: BulkChange['kind'], code: string): string {
  if (change === 'delete' && code === 'CONFLICT') return 'patientTools.bulk.deleteConflict';
  return `errors.${code}`;
}
