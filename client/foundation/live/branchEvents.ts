/**
 * The branch-wide live events the shell keeps open for the current branch (none without a branch).
 *
 * Each live handler the modules contribute subscribes to one branch-scoped subscription while `enabled(granted)` holds,
 * and reacts to its events through the context: `refreshSoon` (every active query fetched again 500 ms after the
 * first event of a burst, the session, notification, preference and attendance queries excepted) or
 * `invalidateSoon` (a query-key family dropped and its active queries fetched again, coalesced the same way), or by
 * dropping a record with `invalidate` on `client.cache`. `onReconnected` runs after the socket reconnected, when
 * events may have been missed. Event data is never written into screens: screens re-read through their queries.
 *
 * A module adds a handler through the `liveHandlers` of its workspace contribution (its subscription document takes
 * `$branchId: ID!`), uses the context's coalesced refreshes, and keeps its own key family beside it.
 */
import type { ApolloClient } from '@apollo/client';
import type { DocumentNode } from 'graphql';
import { invalidate, type KeyArgument } from '../cache/invalidate';
import { refetchActive } from '../cache/refetchActive';
import type { Granted } from '../shell/access/accessLevel';
import { coalesce, type Coalescer } from './coalesce';
import type { Realtime } from './realtime';

export const REFRESH_WINDOW_MS = 500;

/** Queries a live refresh leaves alone: the session, notifications, preferences and attendance. */
export const REFRESH_EXCEPT = [
  'Me',
  'Notifications',
  'MyPreferences',
  'Attendances',
  'AttendanceSummary',
  'AttendanceLocations',
  'MyAttendance',
  'AttendanceCompanySettings',
  'AttendanceStaff',
  'AttendanceDeleteSetting',
] as const;

export interface BranchEventContext {
  readonly client: ApolloClient;
  readonly branchId: string;
  /** Schedules the coalesced refresh of the active queries. */
  refreshSoon(): void;
  /** Schedules the coalesced invalidation of the keys (the same keys always share one window). */
  invalidateSoon(keys: KeyArgument): void;
}

export interface BranchEventHandler<Data = unknown> {
  /** Names the handler in logs. */
  readonly name: string;
  readonly document: DocumentNode;
  enabled(granted: Granted): boolean;
  onEvent(data: Data, context: BranchEventContext): void;
  onReconnected?(context: BranchEventContext): void;
}

export interface BranchEventsOptions {
  readonly client: ApolloClient;
  readonly realtime: Pick<Realtime, 'onReconnected'>;
  readonly branchId: string;
  readonly granted: Granted;
  readonly handlers: readonly BranchEventHandler<never>[];
}

/** Starts the enabled handlers' subscriptions for the branch; returns the function that stops them all. */
export function startBranchEvents({ client, realtime, branchId, granted, handlers }: BranchEventsOptions): () => void {
  const coalescers: Coalescer[] = [];
  const refresh = coalesce(() => void refetchActive(client, { except: REFRESH_EXCEPT }), REFRESH_WINDOW_MS);
  coalescers.push(refresh);
  const invalidations = new Map<KeyArgument, Coalescer>();
  const context: BranchEventContext = {
    client,
    branchId,
    refreshSoon: () => refresh.schedule(),
    invalidateSoon(keys) {
      let coalescer = invalidations.get(keys);
      if (!coalescer) {
        coalescer = coalesce(() => void invalidate(client, keys), REFRESH_WINDOW_MS);
        invalidations.set(keys, coalescer);
        coalescers.push(coalescer);
      }
      coalescer.schedule();
    },
  };

  const active = handlers.filter((handler) => handler.enabled(granted)) as BranchEventHandler[];
  const subscriptions = active.map((handler) =>
    client.subscribe({ query: handler.document, variables: { branchId } }).subscribe({
      next: (result) => {
        if (result.data) handler.onEvent(result.data, context);
        else if (result.error) console.error(`Live ${handler.name} events failed`, result.error);
      },
      error: (error: unknown) => console.error(`Live ${handler.name} events failed`, error),
    }),
  );
  const stopReconnected = realtime.onReconnected(() => {
    for (const handler of active) handler.onReconnected?.(context);
  });

  return () => {
    stopReconnected();
    for (const subscription of subscriptions) subscription.unsubscribe();
    for (const coalescer of coalescers) coalescer.cancel();
  };
}
