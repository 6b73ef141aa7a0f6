/**
 * The live-events connection: one graphql-ws socket at a time, belonging to one session generation. It restarts an
 * inactivity timer on every connecting, opened and received message and terminates a silent socket; it retries
 * transient closes itself with the jittered back-off ladder, and leaves 4403 and the protocol's fatal codes to the
 * subscriptions. It tells reconnect listeners when a socket connects after an earlier one had.
 */
import { createClient, type Client } from 'graphql-ws';
import type { Session } from '../session/types';
import { backoffStep, type Random } from './backoff';

export const INACTIVITY_LIMIT_MS = 45_000;
const FORBIDDEN = 4403;

/** One socket's client, with the session generation it was opened for. */
export interface Socket {
  readonly client: Client;
  readonly generation: number;
}

export interface ConnectionOptions {
  readonly url: string;
  readonly session: Session;
  readonly random?: Random;
  /** The WebSocket class; by default the page's. */
  readonly webSocket?: unknown;
}

export interface Connection {
  /** The socket for the current session generation, opening it (and closing an older one) when needed. */
  acquire(): Socket;
  /** Drops the socket after a failure; the next `acquire` opens a new one. A socket no longer current is left alone. */
  drop(socket: Socket): void;
  /** Closes the current socket on purpose. */
  close(): void;
  /** True when the socket was closed by `close` (or a session change) rather than by a failure or the server. */
  closedOnPurpose(socket: Socket): boolean;
  onReconnected(listener: () => void): () => void;
}

function isCloseEvent(value: unknown): value is { code: number; reason: string } {
  return typeof value === 'object' && value !== null && 'code' in value && 'reason' in value;
}

export function createConnection({ url, session, random = Math.random, webSocket }: ConnectionOptions): Connection {
  let current: { socket: Socket; stopIdleTimer: () => void } | undefined;
  const closedOnPurpose = new WeakSet<Socket>();
  const reconnectListeners = new Set<() => void>();
  let connectedBefore = false;

  function connected(): void {
    if (connectedBefore) {
      for (const listener of [...reconnectListeners]) {
        try {
          listener();
        } catch (error) {
          console.error('Realtime reconnect listener failed', error);
        }
      }
    }
    connectedBefore = true;
  }

  function open(): { socket: Socket; stopIdleTimer: () => void } {
    let idle: ReturnType<typeof setTimeout> | undefined;
    const stopIdleTimer = (): void => clearTimeout(idle);
    const restartIdleTimer = (): void => {
      stopIdleTimer();
      idle = setTimeout(() => client.terminate(), INACTIVITY_LIMIT_MS);
    };
    const client = createClient({
      url,
      lazy: true,
      webSocketImpl: webSocket,
      retryAttempts: Infinity,
      retryWait: (retries) =>
        new Promise((resolve) => {
          setTimeout(resolve, backoffStep(retries, random).delayMs);
        }),
      // The library would retry a refused right; the subscriptions check the session first.
      shouldRetry: (event) => isCloseEvent(event) && event.code !== FORBIDDEN,
      connectionParams: async () => {
        const token = await session.getAccessToken();
        return token ? { authorization: `Bearer ${token}` } : {};
      },
      on: {
        connecting: restartIdleTimer,
        opened: restartIdleTimer,
        message: restartIdleTimer,
        connected,
        closed: stopIdleTimer,
      },
    });
    return { socket: { client, generation: session.getGeneration() }, stopIdleTimer };
  }

  function dispose(closing: { socket: Socket; stopIdleTimer: () => void }): void {
    if (current === closing) current = undefined;
    closing.stopIdleTimer();
    void closing.socket.client.dispose();
  }

  function close(): void {
    if (!current) return;
    closedOnPurpose.add(current.socket);
    dispose(current);
  }

  // Whenever the session leaves signedIn or its generation changes, the socket goes with it.
  session.subscribe((state) => {
    if (current && (state.status !== 'signedIn' || session.getGeneration() !== current.socket.generation)) close();
  });

  return {
    acquire() {
      if (current && current.socket.generation !== session.getGeneration()) close();
      current ??= open();
      return current.socket;
    },
    drop(socket) {
      if (current?.socket === socket) dispose(current);
    },
    close,
    closedOnPurpose: (socket) => closedOnPurpose.has(socket),
    onReconnected(listener) {
      const entry = (): void => listener();
      reconnectListeners.add(entry);
      return () => {
        reconnectListeners.delete(entry);
      };
    },
  };
}
