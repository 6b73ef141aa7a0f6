import { useApolloClient } from '@apollo/client/react';
import { useCallback } from 'react';
import { toast } from 'sonner';
import { toApiError } from '../../foundation/api/toApiError';
import { invalidates } from '../../foundation/cache/invalidates';
import { useT } from '../../foundation/i18n/useLocale';
import {
  DeleteFindingDocument, RecordFindingsDocument, ResolveFindingDocument, UpdateFindingDocument,
  type FindingUpdateInput, type RecordFindingsInput,
} from '../../src/gql/graphql';
import { chartKeys } from './keys';

/** The writes on findings; each refreshes the chart and the tooth history. Failures are thrown as `ApiError`. */
export function useFindingActions() {
  const client = useApolloClient();
  const t = useT();

  const record = useCallback(
    async (input: RecordFindingsInput) => {
      try {
        const result = await client.mutate({ mutation: RecordFindingsDocument, variables: { input }, ...invalidates(chartKeys.all) });
        return result.data?.recordFindings ?? [];
      } catch (failure) {
        throw toApiError(failure);
      }
    },
    [client],
  );

  const update = useCallback(
    async (id: string, input: FindingUpdateInput) => {
      try {
        await client.mutate({ mutation: UpdateFindingDocument, variables: { id, input }, ...invalidates(chartKeys.all) });
      } catch (failure) {
        throw toApiError(failure);
      }
    },
    [client],
  );

  const setResolved = useCallback(
    (id: string, resolved: boolean) =>
      client.mutate({ mutation: ResolveFindingDocument, variables: { id, resolved }, ...invalidates(chartKeys.all) }),
    [client],
  );

  /** Takes the finding off the chart and offers to put it back. */
  const resolve = useCallback(
    async (id: string) => {
      try {
        await setResolved(id, true);
        toast.success(t('toothPanel.finding.resolved'), {
          action: {
            label: t('toothPanel.finding.undo'),
            onClick: () => {
              setResolved(id, false).then(
                () => toast.success(t('toothPanel.finding.back')),
                (failure: unknown) => toast.error(t(`errors.${toApiError(failure).code}`)),
              );
            },
          },
        });
      } catch (failure) {
        toast.error(t(`errors.${toApiError(failure).code}`));
      }
    },
    [setResolved, t],
  );

  const remove = useCallback(
    async (id: string) => {
      try {
        await client.mutate({ mutation: DeleteFindingDocument, variables: { id }, ...invalidates(chartKeys.all) });
        toast.success(t('toothPanel.finding.deleted'));
      } catch (failure) {
        toast.error(t(`errors.${toApiError(failure).code}`));
      }
    },
    [client, t],
  );

  return { record, update, resolve, remove };
}
