import { useMutation, useQuery } from '@apollo/client/react';
import { useCallback } from 'react';
import { toast } from 'sonner';
import {
  NotificationSettingsDocument,
  UpdateNotificationSettingsDocument,
  type NotificationSettingInput,
} from '../../src/gql/graphql';
import { toApiError } from '../api/toApiError';
import { useT } from '../i18n/useLocale';

/** The per-category settings while the dialog is open; each change is saved as that category's whole row. */
export function useNotificationSettings(open: boolean) {
  const t = useT();
  const settings = useQuery(NotificationSettingsDocument, { skip: !open });
  const [update] = useMutation(UpdateNotificationSettingsDocument);

  const change = useCallback(
    (row: NotificationSettingInput) => {
      // Push cannot stay on for a category the app itself no longer shows.
      const saved = { ...row, push: row.inApp && row.push };
      update({
        variables: { settings: [saved] },
        optimisticResponse: { updateNotificationSettings: [saved] },
        update: (cache, { data }) => {
          const answered = data?.updateNotificationSettings ?? [];
          cache.updateQuery({ query: NotificationSettingsDocument }, (current) =>
            current && {
              notificationSettings: current.notificationSettings.map(
                (entry) => answered.find((next) => next.category === entry.category) ?? entry,
              ),
            },
          );
        },
      }).catch((error: unknown) => {
        toast.error(t('notifications.centre.settings.saveFailed'), {
          description: t(`errors.${toApiError(error).code}`),
        });
      });
    },
    [update, t],
  );

  return { settings, change };
}
