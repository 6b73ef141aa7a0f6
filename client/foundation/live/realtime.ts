import type { Sink, SubscribePayload } from 'graphql-ws';
import type { Session } from '../session/types';
import type { Random } from './backoff';
import { createConnection } from './connection';
import { startLiveSubscription } from './liveSubscription';

/** The live-events connection (the `realtime` service): every GraphQL subscription of the page goes through it. */
export interface Realtime {
  /** Starts a subscription that lives until the returned function is called or the session it began in ends. */
  subscribe(request: SubscribePayload, sink: Sink): () => void;
  /** Drops the current socket; the next subscription opens a new one. */
  close(): void;
  /** Runs the listener whenever a socket connects after an earlier one had; returns the remover. */
  onReconnected(listener: () => void): () => void;
}

export interface RealtimeOptions {
  readonly url: string;
  readonly session: Session;
  /** Asks the server who is signed in (`Me`, from the network); its own error handling ends a lost session. */
  readonly checkSession: () => Promise<unknown>;
  readonly random?: Random;
  /** The WebSocket class; by default the page's. */
  readonly webSocket?: unknown;
}

export function createRealtime({ url, session, checkSession, random = Math.random, webSocket }: RealtimeOptions): Realtime {
  const connection = createConnection({ url, session, random, webSocket });
  let checking: Promise<void> | null = null;
  const sharedCheck = (): Promise<void> => {
    checking ??= (async () => {
      try {
        await checkSession();
      } catch {
        // A lost session is ended by the check's own error handling; anything else is retried by the subscription.
      } finally {
        checking = null;
      }
    })();
    return checking;
  };
  return {
    subscribe: (request, sink) => startLiveSubscription({ session, connection, checkSession: sharedCheck, random }, request, sink),
    close: () => connection.close(),
    onReconnected: (listener) => connection.onReconnected(listener),
  };
}
