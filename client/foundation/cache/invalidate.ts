/**
 * `invalidate`: drops the targets of query keys in one cache write and, given a client, fetches again the active
 * queries the drop left stale. Also the argument checking shared with the mutation options.
 */
import { ApolloClient, type ApolloCache, type ObservableQuery } from '@apollo/client';
import { affectedQueries, holdIfIncomplete } from './affectedQueries';
import { affectedRootFields, dropTargets } from './dropTargets';
import { isQueryKey, type KeyTarget, type QueryKey } from './queryKey';
import { refetchSoon } from './refetchBatch';

export type KeyArgument = QueryKey | readonly QueryKey[];

function describe(value: unknown): string {
  try {
    return JSON.stringify(value) ?? String(value);
  } catch {
    return String(value);
  }
}

/** The targets of every key among the arguments (keys or lists of keys); throws on anything else or on none. */
export function targetsOf(keyArguments: readonly unknown[]): KeyTarget[] {
  const keys: QueryKey[] = [];
  for (const argument of keyArguments) {
    if (isQueryKey(argument)) keys.push(argument);
    else if (Array.isArray(argument)) {
      for (const item of argument as unknown[]) {
        if (!isQueryKey(item)) throw new Error(`invalidate: ${describe(item)} is not a query key`);
        keys.push(item);
      }
    } else throw new Error(`invalidate: ${describe(argument)} is not a query key or a list of them`);
  }
  if (keys.length === 0) throw new Error('invalidate: no key given');
  return keys.flatMap((key) => key.targets);
}

/**
 * Drops the keys' targets. With a client, also fetches the affected active queries again and resolves when those
 * fetches have ended; with a bare cache, only drops.
 */
export function invalidate(clientOrCache: ApolloClient | ApolloCache, ...keys: KeyArgument[]): Promise<void> {
  const targets = targetsOf(keys);
  if (!(clientOrCache instanceof ApolloClient)) {
    clientOrCache.batch({ update: (cache) => dropTargets(cache, targets), optimistic: false });
    return Promise.resolve();
  }
  const incomplete = new Set<ObservableQuery>();
  void clientOrCache.refetchQueries({
    updateCache: (cache) => dropTargets(cache, targets),
    onQueryUpdated: (query, diff) => holdIfIncomplete(query, diff, incomplete),
  });
  return refetchSoon(affectedQueries(clientOrCache, affectedRootFields(targets), incomplete));
}
