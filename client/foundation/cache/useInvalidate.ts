/** `useInvalidate`: `invalidate` bound to the page's Apollo client. */
import { useApolloClient } from '@apollo/client/react';
import { useCallback } from 'react';
import { invalidate, type KeyArgument } from './invalidate';

export function useInvalidate(): (...keys: KeyArgument[]) => Promise<void> {
  const client = useApolloClient();
  return useCallback((...keys: KeyArgument[]) => invalidate(client, ...keys), [client]);
}
