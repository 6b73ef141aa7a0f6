import { useCallback } from 'react';
import { toast } from 'sonner';
import { useSave } from '../../foundation/api/useSave';
import { useT } from '../../foundation/i18n/useLocale';
import { DeleteFindingDocument, ResolveFindingDocument } from '../../src/gql/graphql';
import { chartKeys } from './keys';

/** Resolving and deleting findings from the chart; each refreshes the chart and the tooth history, failures in a toast. */
export function useFindingActions() {
  const t = useT();
  const settings = { invalidates: chartKeys.all, failureToast: true };
  const resolveOne = useSave(ResolveFindingDocument, settings);
  const undoOne = useSave(ResolveFindingDocument, settings);
  const removeOne = useSave(DeleteFindingDocument, settings);

  /** Takes the finding off the chart and offers to put it back. */
  const resolve = useCallback(
    async (id: string) => {
      await resolveOne.run(
        { id, resolved: true },
        {
          success: () => {
            toast.success(t('toothPanel.finding.resolved'), {
              action: {
                label: t('toothPanel.finding.undo'),
                onClick: () => void undoOne.run({ id, resolved: false }, { success: 'toothPanel.finding.back' }),
              },
            });
            return null;
          },
        },
      );
    },
    [resolveOne, undoOne, t],
  );

  const remove = useCallback(
    async (id: string) => {
      await removeOne.run({ id }, { success: 'toothPanel.finding.deleted' });
    },
    [removeOne],
  );

  return { resolve, remove };
}
