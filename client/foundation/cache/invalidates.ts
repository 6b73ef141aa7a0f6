/**
 * Mutation options that invalidate query keys: the mutation's own `update` runs first, the keys' targets are dropped
 * in the same cache write, then the affected active queries (and any named in `refetch`) are fetched again.
 *
 * The client's post-mutation refetch pass tells us when it is over through a marker query, `InvalidationRefetches`,
 * put on the mutation's refetch list: the pass reaches it last. Until then the mutation result carries a marker
 * error, so a mutation whose options lost ours (spread too early, or overridden beside them) fails loudly instead of
 * leaving stale screens.
 */
import {
  ApolloClient,
  gql,
  type ApolloCache,
  type InternalRefetchQueriesInclude,
  type MutationUpdaterFunction,
  type ObservableQuery,
  type OnQueryUpdated,
  type OperationVariables,
  type RefetchQueryDescriptor,
} from '@apollo/client';
import type { FormattedExecutionResult, GraphQLFormattedError } from 'graphql';
import { affectedQueries, holdIfIncomplete, isPassive } from './affectedQueries';
import { affectedRootFields, dropTargets } from './dropTargets';
import { targetsOf, type KeyArgument } from './invalidate';
import { refetchSoon } from './refetchBatch';

const MARKER_NAME = 'InvalidationRefetches';
const MARKER = gql`
  query InvalidationRefetches {
    __typename
  }
`;

const MISUSE =
  'invalidates: the mutation ran without the refetchQueries, update or onQueryUpdated invalidates gives it. Spread invalidates last, pass the mutation’s own update and extra queries as invalidates(keys, { update, refetch }), and never refetchQueries, update or onQueryUpdated beside it; an optimisticResponse is not supported either.';

const MARKER_ERROR: GraphQLFormattedError = { message: MISUSE };

export interface InvalidationExtras<TData, TVariables extends OperationVariables> {
  /** The mutation's own cache update; runs before the drop. */
  readonly update?: MutationUpdaterFunction<TData, TVariables, ApolloCache>;
  /** Further queries to fetch again, by operation name or document. */
  readonly refetch?: readonly RefetchQueryDescriptor[];
  /** The client that runs the mutation; without it, the client is found from the queries fetched again. */
  readonly client?: ApolloClient;
}

export interface InvalidationOptions<TData, TVariables extends OperationVariables> {
  readonly update: MutationUpdaterFunction<TData, TVariables, ApolloCache>;
  readonly refetchQueries: InternalRefetchQueriesInclude;
  readonly onQueryUpdated: OnQueryUpdated<Promise<void> | undefined>;
}

interface Pass {
  readonly result: FormattedExecutionResult<unknown>;
  readonly incomplete: Set<ObservableQuery>;
}

/**
 * The client behind an observable query. The refetch pass hands us queries, not their client, and Apollo keeps the
 * client on the query's manager, a field it does not publish: if that ever moves, this throws rather than skipping
 * the fetches.
 */
function clientOf(query: ObservableQuery): ApolloClient {
  const manager: unknown = Reflect.get(query, 'queryManager');
  const client: unknown = typeof manager === 'object' && manager !== null ? Reflect.get(manager, 'client') : undefined;
  if (!(client instanceof ApolloClient)) throw new Error('invalidates: the query has no Apollo client');
  return client;
}

function withoutMarker(result: FormattedExecutionResult<unknown>): void {
  const rest = (result.errors ?? []).filter((error) => error !== MARKER_ERROR);
  if (rest.length > 0) Object.assign(result, { errors: rest });
  else Reflect.deleteProperty(result, 'errors');
}

function invalidationOptions<TData, TVariables extends OperationVariables>(
  keys: KeyArgument,
  extras: InvalidationExtras<TData, TVariables>,
  wait: boolean,
): InvalidationOptions<TData, TVariables> {
  const targets = targetsOf([keys]);
  const rootFields = affectedRootFields(targets);
  let open: Pass | undefined;
  let misused = false;
  return {
    update(cache, result, options) {
      // A pass still open here never reached the marker: it was an optimistic write.
      if (open) misused = true;
      extras.update?.(cache, result, options);
      dropTargets(cache, targets);
      Object.assign(result, { errors: [...(result.errors ?? []), MARKER_ERROR] });
      open = { result, incomplete: new Set() };
    },
    refetchQueries: [{ query: MARKER }],
    onQueryUpdated(query, diff) {
      if (query.queryName !== MARKER_NAME) return open ? holdIfIncomplete(query, diff, open.incomplete) : undefined;
      const pass = open;
      open = undefined;
      if (!pass || misused) {
        misused = false;
        return Promise.reject(new Error(MISUSE));
      }
      withoutMarker(pass.result);
      const client = extras.client ?? clientOf(query);
      const chosen = affectedQueries(client, rootFields, pass.incomplete);
      if (extras.refetch?.length) {
        for (const named of client.getObservableQueries([...extras.refetch])) if (!isPassive(named)) chosen.add(named);
      }
      const done = refetchSoon(chosen);
      return wait ? done : false;
    },
  };
}

/** Invalidation options whose mutation resolves without waiting for the queries fetched again. */
export function invalidates<TData = unknown, TVariables extends OperationVariables = OperationVariables>(
  keys: KeyArgument,
  extras: InvalidationExtras<TData, TVariables> = {},
): InvalidationOptions<TData, TVariables> {
  return invalidationOptions(keys, extras, false);
}

/** Invalidation options whose mutation resolves only once the queries fetched again have landed. */
export function invalidatesAwaited<TData = unknown, TVariables extends OperationVariables = OperationVariables>(
  keys: KeyArgument,
  extras: InvalidationExtras<TData, TVariables> = {},
): InvalidationOptions<TData, TVariables> {
  return invalidationOptions(keys, extras, true);
}
