import type { TypedDocumentNode } from '@apollo/client';
import { skipToken, useQuery } from '@apollo/client/react';
import type { ApiError } from '../../api/apiError';
import { toApiError } from '../../api/toApiError';
import { useDebouncedValue } from './useDebouncedValue';

/** Typing must pause this long before a search is sent. */
const TYPING_PAUSE_MS = 200;

export interface RemoteSearch<TItem> {
  /** The latest answer's items; while the next search runs the previous answer stays. Empty without a term. */
  readonly items: readonly TItem[];
  readonly searching: boolean;
  /** The last search finished and found nothing. */
  readonly foundNothing: boolean;
  readonly error: ApiError | null;
  /** Changes with every new answer. */
  readonly answer: unknown;
}

/**
 * Searches the server for a term once typing has paused; null as the term searches nothing. The query takes the
 * term as `search` and `itemsOf` picks the items out of its answer.
 */
export function useRemoteSearch<TData, TItem>(
  document: TypedDocumentNode<TData, { search: string }>,
  term: string | null,
  itemsOf: (data: TData) => readonly TItem[],
): RemoteSearch<TItem> {
  const settled = useDebouncedValue(term, TYPING_PAUSE_MS);
  const { data, previousData, loading, error } = useQuery(
    document,
    settled === null || term === null
      ? skipToken
      : { variables: { search: settled }, fetchPolicy: 'network-only', notifyOnNetworkStatusChange: true },
  );
  const active = term !== null && settled !== null;
  const shown = active ? (data ?? previousData) : undefined;
  const items = shown === undefined ? [] : itemsOf(shown as TData);
  const failed = active && !loading && error !== undefined;
  return {
    items: failed ? [] : items,
    searching: active && loading,
    foundNothing: active && !loading && !failed && data !== undefined && items.length === 0,
    error: failed ? toApiError(error) : null,
    answer: active && !loading ? data : undefined,
  };
}
