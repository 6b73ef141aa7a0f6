/** `refetchActive`: fetches every active query again (cache-only ones excepted), leaving out the named operations. */
import type { ApolloClient } from '@apollo/client';
import { isPassive } from './affectedQueries';
import { refetchSoon } from './refetchBatch';

export interface RefetchActiveOptions {
  /** Operation names to leave alone. */
  readonly except?: readonly string[];
}

export function refetchActive(client: ApolloClient, { except = [] }: RefetchActiveOptions = {}): Promise<void> {
  const skipped = new Set(except);
  const chosen = [...client.getObservableQueries('active')].filter(
    (query) => !isPassive(query) && !(query.queryName !== undefined && skipped.has(query.queryName)),
  );
  return refetchSoon(chosen);
}
