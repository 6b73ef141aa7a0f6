import { useRouter } from '@tanstack/react-router';
import { useEffect, useState } from 'react';

/**
 * The token an e-mailed link brought, kept in memory only. The address loses it at once (the same screen without
 * search parameters replaces the history entry), so it stays neither in the address bar nor in the history.
 * A later link with another token, opened on the same screen, takes its place.
 */
export function useEmailedToken(fromAddress: string | undefined): string | undefined {
  const router = useRouter();
  const arrived = fromAddress === '' ? undefined : fromAddress;
  const [held, setHeld] = useState(arrived);
  if (arrived !== undefined && arrived !== held) setHeld(arrived);

  useEffect(() => {
    if (arrived === undefined) return;
    try {
      router.history.replace(router.state.location.pathname);
    } catch (error) {
      console.error('Removing the emailed token from the address failed', error);
    }
  }, [arrived, router]);

  return arrived ?? held;
}
