import { useQuery } from '@apollo/client/react';
import { useCallback } from 'react';
import {
  NotificationSettingsDocument,
  UpdateNotificationSettingsDocument,
  type NotificationSettingInput,
} from '../../src/gql/graphql';
import { useSave } from '../api/useSave';

/** The per-category settings while the dialog is open; each change is saved as that category's whole row. */
export function useNotificationSettings(open: boolean) {
  const settings = useQuery(NotificationSettingsDocument, { skip: !open });
  // Each switch saves itself and shows at once; a second switch does not wait for the first answer.
  const update = useSave(UpdateNotificationSettingsDocument, { concurrent: true, failureToast: 'notifications.centre.settings.saveFailed' });

  const change = useCallback(
    (row: NotificationSettingInput) => {
      // Push cannot stay on for a category the app itself no longer shows.
      const saved = { ...row, push: row.inApp && row.push };
      void update.run(
        { settings: [saved] },
        {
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
        },
      );
    },
    [update],
  );

  return { settings, change };
}
