/**
 * For the live-events tests: a WebSocket stand-in that the tests drive as the server side of graphql-transport-ws,
 * and a session whose state and generation the tests move.
 */
import type { Session, SessionState } from '../../session/types';

type Message = { type: string; id?: string; payload?: unknown };

interface CloseEventLike {
  code: number;
  reason: string;
  wasClean: boolean;
}

export class FakeWebSocket {
  static readonly CONNECTING = 0;
  static readonly OPEN = 1;
  static readonly CLOSING = 2;
  static readonly CLOSED = 3;
  static readonly opened: FakeWebSocket[] = [];

  static reset(): void {
    FakeWebSocket.opened.length = 0;
  }

  static latest(): FakeWebSocket {
    const socket = FakeWebSocket.opened.at(-1);
    if (!socket) throw new Error('No socket was opened');
    return socket;
  }

  readyState = FakeWebSocket.CONNECTING;
  readonly sent: Message[] = [];
  /** The close code the client closed this socket with, if it did. */
  closedByClient: number | undefined;
  onopen: (() => void) | null = null;
  onclose: ((event: CloseEventLike) => void) | null = null;
  onerror: ((event: unknown) => void) | null = null;
  onmessage: ((event: { data: string }) => void) | null = null;

  constructor(
    readonly url: string,
    readonly protocol: string,
  ) {
    FakeWebSocket.opened.push(this);
  }

  send(data: string): void {
    this.sent.push(JSON.parse(data) as Message);
  }

  close(code = 1000, reason = ''): void {
    if (this.readyState === FakeWebSocket.CLOSED) return;
    this.closedByClient = code;
    this.finish({ code, reason, wasClean: true });
  }

  // The server side.

  /** Opens the socket; the client answers with connection_init once its payload is ready. */
  open(): void {
    this.readyState = FakeWebSocket.OPEN;
    this.onopen?.();
  }

  receive(message: Message): void {
    this.onmessage?.({ data: JSON.stringify(message) });
  }

  /** Closes from the server's side with a code. */
  serverClose(code: number, reason = ''): void {
    this.finish({ code, reason, wasClean: code === 1000 });
  }

  /** The ids of the subscriptions the client started and has not completed on this socket. */
  subscriptionIds(): string[] {
    const completed = new Set(this.sent.filter((m) => m.type === 'complete').map((m) => m.id));
    return this.sent.filter((m) => m.type === 'subscribe' && !completed.has(m.id)).map((m) => m.id!);
  }

  initPayload(): unknown {
    return this.sent.find((m) => m.type === 'connection_init')?.payload;
  }

  get isClosed(): boolean {
    return this.readyState === FakeWebSocket.CLOSED;
  }

  private finish(event: CloseEventLike): void {
    this.readyState = FakeWebSocket.CLOSED;
    this.onclose?.(event);
  }
}

/** A session the tests move: `move` changes the state (and with `newGeneration`, the generation). */
export function createMovableSession(token: string | null = 'token-1') {
  let state: SessionState = { status: 'signedIn' };
  let generation = 1;
  let accessToken = token;
  const refreshAnswers: (string | null)[] = [];
  const listeners = new Set<(state: SessionState) => void>();
  const session: Session = {
    getState: () => state,
    getGeneration: () => generation,
    isEnding: () => false,
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
    restore: async () => state,
    accept: async () => undefined,
    getAccessToken: async () => accessToken,
    refresh: async () => {
      refreshes.count += 1;
      accessToken = refreshAnswers.length > 0 ? refreshAnswers.shift()! : accessToken;
      return accessToken;
    },
    endSession: async () => undefined,
    signOut: async () => undefined,
  };
  const refreshes = { count: 0 };
  return {
    session,
    refreshes,
    /** The tokens successive refreshes hand out (null: a refused refresh). */
    answerRefreshesWith(...tokens: (string | null)[]) {
      refreshAnswers.push(...tokens);
    },
    move(next: SessionState, { newGeneration = false, newToken }: { newGeneration?: boolean; newToken?: string } = {}) {
      if (newGeneration) generation += 1;
      if (newToken !== undefined) accessToken = newToken;
      state = next;
      for (const listener of [...listeners]) listener(next);
    },
  };
}
