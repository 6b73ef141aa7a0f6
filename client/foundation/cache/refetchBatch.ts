/**
 * Fetching queries again after writes. Requests made within one turn of the event loop are batched: each query is
 * fetched once, only if it still has observers, and a query whose earlier fetch is still in flight is fetched after
 * that fetch lands (its answer may predate the write). Failures are logged and swallowed: the write has succeeded.
 */
import type { ObservableQuery } from '@apollo/client';

interface Waiter {
  readonly done: Promise<void>;
  readonly resolve: () => void;
}

let pending: Map<ObservableQuery, Waiter> | undefined;

function waiter(): Waiter {
  let resolve = (): void => undefined;
  const done = new Promise<void>((settle) => {
    resolve = settle;
  });
  return { done, resolve };
}

/** Resolves at the query's next answer that is not loading (or when it stops). */
function settled(query: ObservableQuery): Promise<void> {
  return new Promise((resolve) => {
    let finished = false;
    const finish = (): void => {
      if (finished) return;
      finished = true;
      queueMicrotask(() => subscription.unsubscribe());
      resolve();
    };
    const subscription = query.subscribe({
      next: (result) => {
        if (!result.loading) finish();
      },
      error: finish,
      complete: finish,
    });
  });
}

async function reload(query: ObservableQuery): Promise<void> {
  try {
    if (!query.hasObservers()) return;
    if (query.getCurrentResult().loading) await settled(query);
    if (!query.hasObservers()) return;
    await query.refetch().retain();
  } catch (error) {
    console.error(`Reloading ${query.queryName ?? 'a query'} after a write failed`, error);
  }
}

function flush(): void {
  const batch = pending;
  pending = undefined;
  batch?.forEach((entry, query) => {
    void reload(query).then(entry.resolve);
  });
}

/** Fetches the queries again with the rest of this turn's requests; resolves when their fetches have ended. */
export function refetchSoon(queries: Iterable<ObservableQuery>): Promise<void> {
  const list = [...queries];
  if (list.length === 0) return Promise.resolve();
  if (!pending) {
    pending = new Map();
    setTimeout(flush, 0);
  }
  const batch = pending;
  const waits = list.map((query) => {
    let entry = batch.get(query);
    if (!entry) {
      entry = waiter();
      batch.set(query, entry);
    }
    return entry.done;
  });
  return Promise.all(waits).then(() => undefined);
}
