/**
 * Dropping a set of key targets from the cache: evict entities, evict whole root fields, remove the matching
 * variants of narrowed fields, then collect what is no longer reachable. The caller runs it inside one cache write.
 */
import type { ApolloCache } from '@apollo/client';
import { isEntityTarget, type FieldTarget, type KeyTarget } from './queryKey';
import { variantMatches } from './storedArguments';

const ROOT_QUERY = 'ROOT_QUERY';

export function dropTargets(cache: ApolloCache, targets: readonly KeyTarget[]): void {
  for (const target of targets) {
    if (isEntityTarget(target)) {
      const id = cache.identify({ ...target });
      if (id !== undefined) cache.evict({ id });
    } else if (target.args === undefined) {
      cache.evict({ id: ROOT_QUERY, fieldName: target.fieldName });
    } else {
      const { fieldName, args } = target;
      cache.modify({
        id: ROOT_QUERY,
        fields: {
          [fieldName]: (value, { storeFieldName, DELETE }) =>
            variantMatches(args, storeFieldName, fieldName) ? DELETE : value,
        },
      });
    }
  }
  cache.gc();
}

/** The root field names the targets touch: the queries selecting them are the ones a drop may leave stale. */
export function affectedRootFields(targets: readonly KeyTarget[]): ReadonlySet<string> {
  return new Set(targets.filter((target): target is FieldTarget => !isEntityTarget(target)).map((target) => target.fieldName));
}
