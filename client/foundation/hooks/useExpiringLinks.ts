import { useCallback, useEffect, useMemo, useRef, useState } from 'react';

/** Fresh addresses are asked for at most once in this time. */
const LINK_REFRESH_WINDOW_MS = 60_000;

export interface ExpiringLinks {
  /** Notes that `url` failed to load (a signed address that expired, say) and asks for fresh addresses. */
  reportError(url: string): void;
  /** True for an address that failed to load and has not been replaced by fresh ones since. */
  isUnavailable(url: string): boolean;
}

const NO_FAILURES: ReadonlySet<string> = new Set();

/**
 * Files and previews behind signed addresses that expire. `refresh` fetches fresh addresses (a query's refetch, for
 * example) and says they have arrived by fulfilling its promise: the failures are then forgotten, so the new
 * addresses load. When it fails, the failures stay and the next reported failure asks again.
 *
 * `refresh` runs at most once per minute: the first failure asks at once; failures within a minute of the last run
 * ask once more, at the end of that minute.
 */
export function useExpiringLinks(refresh: () => Promise<unknown>): ExpiringLinks {
  const latest = useRef(refresh);
  useEffect(() => {
    latest.current = refresh;
  });
  const [failed, setFailed] = useState(NO_FAILURES);
  const lastRun = useRef<number | null>(null);
  const deferred = useRef<ReturnType<typeof setTimeout> | null>(null);

  useEffect(
    () => () => {
      if (deferred.current !== null) clearTimeout(deferred.current);
      deferred.current = null;
    },
    [],
  );

  const run = useCallback(() => {
    deferred.current = null;
    lastRun.current = Date.now();
    latest.current().then(
      () => setFailed(NO_FAILURES),
      () => undefined,
    );
  }, []);

  const reportError = useCallback(
    (url: string) => {
      setFailed((current) => (current.has(url) ? current : new Set(current).add(url)));
      if (deferred.current !== null) return;
      const since = lastRun.current === null ? Infinity : Date.now() - lastRun.current;
      if (since >= LINK_REFRESH_WINDOW_MS) run();
      else deferred.current = setTimeout(run, LINK_REFRESH_WINDOW_MS - since);
    },
    [run],
  );

  const isUnavailable = useCallback((url: string) => failed.has(url), [failed]);
  return useMemo(() => ({ reportError, isUnavailable }), [reportError, isUnavailable]);
}
