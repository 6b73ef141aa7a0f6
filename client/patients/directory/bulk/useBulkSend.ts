import { useCallback } from 'react';
import { useSave, type SaveScope } from '../../../foundation/api/useSave';
import {
  BulkConfirmPatientsDocument,
  BulkDeletePatientsDocument,
  BulkSetPatientDisabledDocument,
  BulkSetPatientDueDateDocument,
  BulkSetPatientPractitionerDocument,
  BulkUpdatePatientTagsDocument,
} from '../../../src/gql/graphql';
import { patientListKeys } from '../keys';
import { bulkFailureKey, type BulkChange } from './bulkChange';

export interface BulkSendOptions {
  /** The success toast from how many patients the server changed (null when it said nothing). */
  readonly success: (count: number | null) => string;
  /** Done once the change succeeded, before the toast. */
  readonly after?: () => unknown;
}

/**
 * Sends a change for many patients as the one request that makes it, within the caller's writes; the directory's
 * lists are fetched again afterwards. Resolves true once it succeeded.
 */
export function useBulkSend(scope: SaveScope) {
  const settings = { scope, invalidates: patientListKeys.all };
  const tags = useSave(BulkUpdatePatientTagsDocument, settings);
  const practitioner = useSave(BulkSetPatientPractitionerDocument, settings);
  const disabled = useSave(BulkSetPatientDisabledDocument, settings);
  const remove = useSave(BulkDeletePatientsDocument, settings);
  const confirm = useSave(BulkConfirmPatientsDocument, settings);
  const dueDate = useSave(BulkSetPatientDueDateDocument, settings);

  return useCallback(
    async (change: BulkChange, patientIds: readonly string[], { success, after }: BulkSendOptions): Promise<boolean> => {
      const ids = [...patientIds];
      const errors = (error: { code: string }) => bulkFailureKey(change.kind, error.code);
      const options = <T,>(count: (data: T) => number) => ({ errors, after, success: (data: T) => success(count(data)) });
      switch (change.kind) {
        case 'addTags':
        case 'removeTags': {
          const tagIds = [...change.tagIds];
          const variables = change.kind === 'addTags' ? { patientIds: ids, add: tagIds, remove: [] } : { patientIds: ids, add: [], remove: tagIds };
          return (await tags.run(variables, options((data) => data.bulkUpdatePatientTags))).status === 'saved';
        }
        case 'practitioner': {
          const variables = { patientIds: ids, practitionerId: change.practitionerId };
          return (await practitioner.run(variables, options((data) => data.bulkSetPatientPractitioner))).status === 'saved';
        }
        case 'disable':
        case 'enable': {
          const variables = { patientIds: ids, value: change.kind === 'disable' };
          return (await disabled.run(variables, options((data) => data.bulkSetPatientDisabled))).status === 'saved';
        }
        case 'delete':
          return (await remove.run({ patientIds: ids }, options((data) => data.bulkDeletePatients))).status === 'saved';
        case 'approve':
          return (await confirm.run({ patientIds: ids }, options((data) => data.bulkConfirmPatients))).status === 'saved';
        case 'recall': {
          const variables = { patientIds: ids, dueDate: change.dueDate, dueNote: change.dueNote };
          return (await dueDate.run(variables, options((data) => data.bulkSetPatientDueDate))).status === 'saved';
        }
      }
    },
    [tags, practitioner, disabled, remove, confirm, dueDate],
  );
}
