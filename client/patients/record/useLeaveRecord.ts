import { useApolloClient } from '@apollo/client/react';
import { useLocation, useRouter } from '@tanstack/react-router';
import { useCallback } from 'react';
import { tabAddress } from '../../foundation/workspace/tabs/tabState';
import { tabStore } from '../../foundation/workspace/tabs/tabStore';

const DIRECTORY_PATH = '/patients';

/**
 * After the patient is gone (moved to the recycle bin, registration rejected): back to the address the patients tab
 * showed last (else the fallback), this record's tab closed and the patient dropped from the cache.
 */
export function useLeaveRecord(patientId: string) {
  const router = useRouter();
  const client = useApolloClient();
  const pathname = useLocation({ select: (location) => location.pathname });
  return useCallback(
    async (fallback: string) => {
      const recordPath = pathname.length > 1 && pathname.endsWith('/') ? pathname.slice(0, -1) : pathname;
      const directory = tabStore.getState().tabs.tabs.find((tab) => tab.path === DIRECTORY_PATH);
      await router.navigate({ href: directory ? tabAddress(directory) : fallback });
      tabStore.close(recordPath);
      client.cache.evict({ id: client.cache.identify({ __typename: 'Patient', id: patientId }) });
      client.cache.gc();
    },
    [router, client, pathname, patientId],
  );
}
