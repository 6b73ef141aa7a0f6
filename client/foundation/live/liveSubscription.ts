/**
 * One screen's subscription over the live-events connection. It belongs to the session generation it started in and
 * completes quietly once that session is gone; it re-subscribes after the server ends it or the socket fails, with
 * its own back-off counter (back to 0 once it has stayed up 10 s or received an event), refreshing the session after
 * a 4401 and checking it after a 4403. A GraphQL error list goes to the screen and ends it.
 */
import type { Sink, SubscribePayload } from 'graphql-ws';
import type { Session } from '../session/types';
import { backoffStep, REFUSED_MIN_WAIT_MS, type Random } from './backoff';
import type { Connection, Socket } from './connection';

export const STABLE_AFTER_MS = 10_000;
const UNAUTHORIZED = 4401;
const FORBIDDEN = 4403;

export interface LiveSubscriptionDeps {
  readonly session: Session;
  readonly connection: Connection;
  /** Runs `Me` from the network; one check at a time is shared, its failure ignored. */
  readonly checkSession: () => Promise<void>;
  readonly random: Random;
}

function closeCodeOf(error: unknown): number | undefined {
  if (typeof error === 'object' && error !== null && 'code' in error && typeof error.code === 'number') return error.code;
  return undefined;
}

export function startLiveSubscription(
  { session, connection, checkSession, random }: LiveSubscriptionDeps,
  request: SubscribePayload,
  sink: Sink,
): () => void {
  const generation = session.getGeneration();
  const valid = (): boolean => session.getState().status === 'signedIn' && session.getGeneration() === generation;

  let attempt = 0;
  let stable = false;
  let stopped = false;
  let round = 0;
  let unsubscribeSocket: (() => void) | undefined;
  let waitTimer: ReturnType<typeof setTimeout> | undefined;
  let stableTimer: ReturnType<typeof setTimeout> | undefined;

  function stop(): void {
    stopped = true;
    round += 1;
    clearTimeout(waitTimer);
    clearTimeout(stableTimer);
    stopSessionWatch();
    const unsubscribe = unsubscribeSocket;
    unsubscribeSocket = undefined;
    unsubscribe?.();
  }

  function completeQuietly(): void {
    if (stopped) return;
    stop();
    sink.complete();
  }

  function nextDelay(minimumMs = 0): number {
    const step = backoffStep(attempt, random, minimumMs);
    attempt = step.nextAttempt;
    return step.delayMs;
  }

  function after(delayMs: number, step: () => void): void {
    waitTimer = setTimeout(() => {
      waitTimer = undefined;
      if (valid()) step();
      else completeQuietly();
    }, delayMs);
  }

  function markStable(): void {
    stable = true;
    attempt = 0;
  }

  function subscribe(): void {
    if (stopped) return;
    if (!valid()) return completeQuietly();
    const mine = ++round;
    const socket = connection.acquire();
    stable = false;
    stableTimer = setTimeout(markStable, STABLE_AFTER_MS);
    const ended = (): boolean => {
      if (stopped || round !== mine) return false;
      clearTimeout(stableTimer);
      unsubscribeSocket = undefined;
      round += 1;
      return true;
    };
    unsubscribeSocket = socket.client.subscribe(request, {
      next(value) {
        if (stopped || round !== mine) return;
        markStable();
        sink.next(value);
      },
      error(error) {
        if (ended()) failed(socket, error);
      },
      complete() {
        if (ended()) serverCompleted(socket);
      },
    });
  }

  function serverCompleted(socket: Socket): void {
    if (connection.closedOnPurpose(socket) || !valid()) return completeQuietly();
    console.warn('Realtime subscription ended; subscribing again');
    after(nextDelay(), subscribe);
  }

  function failed(socket: Socket, error: unknown): void {
    if (Array.isArray(error)) {
      stop();
      sink.error(error);
      return;
    }
    connection.drop(socket);
    if (!valid()) return completeQuietly();
    const code = closeCodeOf(error);
    if (code === UNAUTHORIZED) return void refreshThenSubscribe(stable);
    if (code === FORBIDDEN) return void checkThenSubscribe();
    console.warn(code === undefined ? 'Realtime socket failed; reconnecting' : `Realtime socket closed with ${code}; reconnecting`);
    after(nextDelay(), subscribe);
  }

  async function refreshThenSubscribe(wasStable: boolean): Promise<void> {
    const mine = round;
    const token = await session.refresh().catch(() => null);
    if (stopped || round !== mine) return;
    if (!valid()) return completeQuietly();
    if (token === null) after(nextDelay(REFUSED_MIN_WAIT_MS), () => void refreshThenSubscribe(wasStable));
    else if (wasStable) subscribe();
    else after(nextDelay(), subscribe);
  }

  async function checkThenSubscribe(): Promise<void> {
    const mine = round;
    await checkSession();
    if (stopped || round !== mine) return;
    if (!valid()) return completeQuietly();
    after(nextDelay(REFUSED_MIN_WAIT_MS), subscribe);
  }

  const stopSessionWatch = session.subscribe(() => {
    if (!valid()) completeQuietly();
  });
  subscribe();
  return stop;
}
