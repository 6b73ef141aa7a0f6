import { useEffect, useRef } from 'react';

/** The part of a query result that polling needs (Apollo's `useQuery` result has it). */
export interface PollableQuery {
  startPolling(intervalMs: number): void;
  stopPolling(): void;
  refetch(): Promise<unknown>;
}

/**
 * Keeps a query moving while `active`: it polls every `intervalMs` while the page is visible and stops while it is
 * hidden. When the page comes back into view it refetches at once, then polls again. Inactive or unmounted, it stops.
 */
export function useMovingPoll(query: PollableQuery, active: boolean, intervalMs = 2000): void {
  // The result object is new on every render; the latest one is read when it is needed.
  const latest = useRef(query);
  useEffect(() => {
    latest.current = query;
  });

  useEffect(() => {
    if (!active) {
      latest.current.stopPolling();
      return undefined;
    }
    let hidden = false;
    const follow = () => {
      const current = latest.current;
      if (document.visibilityState !== 'visible') {
        hidden = true;
        current.stopPolling();
        return;
      }
      if (hidden) {
        hidden = false;
        // A failure shows in the query's own error; polling goes on.
        current.refetch().catch(() => undefined);
      }
      current.startPolling(intervalMs);
    };
    follow();
    document.addEventListener('visibilitychange', follow);
    return () => {
      document.removeEventListener('visibilitychange', follow);
      latest.current.stopPolling();
    };
  }, [active, intervalMs]);
}
