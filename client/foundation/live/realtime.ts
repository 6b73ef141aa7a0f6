import { createClient, type Client } from 'graphql-ws';
import type { Session } from '../session/types';

/** The live-events connection: one graphql-ws client, created the first time something subscribes. */
export interface Realtime {
  /** The connection, created on first use. */
  client(): Client;
  /** Drops the current connection; the next subscription opens a new one. */
  close(): void;
}

export interface RealtimeOptions {
  readonly url: string;
  readonly session: Session;
}

export function createRealtime({ url, session }: RealtimeOptions): Realtime {
  let current: Client | undefined;
  return {
    client() {
      current ??= createClient({
        url,
        lazy: true,
        connectionParams: async () => {
          const token = await session.getAccessToken();
          return token ? { authorization: `Bearer ${token}` } : {};
        },
      });
      return current;
    },
    close() {
      const closing = current;
      current = undefined;
      void closing?.dispose();
    },
  };
}
