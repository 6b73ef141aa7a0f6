import WebSocket from 'ws';

export interface ProtocolMessage {
  type: string;
  id?: string;
  payload?: unknown;
}

/** A real graphql-transport-ws client over `ws` that keeps every message and the close code for the test to read. */
export class LiveClient {
  readonly messages: ProtocolMessage[] = [];
  readonly closed: Promise<number>;
  private readonly socket: WebSocket;
  private waiters: (() => void)[] = [];
  private nextId = 1;

  constructor(url: string, options: { answerPings?: boolean } = {}) {
    this.socket = new WebSocket(`${url.replace(/^http/, 'ws')}/graphql`, 'graphql-transport-ws');
    this.closed = new Promise((resolve) => this.socket.on('close', (code) => resolve(code)));
    this.socket.on('message', (data) => {
      const message = JSON.parse(String(data)) as ProtocolMessage;
      this.messages.push(message);
      if (message.type === 'ping' && options.answerPings !== false) this.send({ type: 'pong' });
      for (const wake of this.waiters.splice(0)) wake();
    });
    this.socket.on('close', () => {
      for (const wake of this.waiters.splice(0)) wake();
    });
  }

  /** Opens the socket and sends `connection_init` with the token (none: an empty payload). */
  static async open(url: string, token: string | null, options: { answerPings?: boolean } = {}): Promise<LiveClient> {
    const client = new LiveClient(url, options);
    await new Promise<void>((resolve, reject) => {
      client.socket.once('open', () => resolve());
      client.socket.once('error', reject);
    });
    client.send({ type: 'connection_init', payload: token ? { authorization: `Bearer ${token}` } : {} });
    return client;
  }

  /** Opens a socket and waits for the acknowledgement. */
  static async connected(url: string, token: string): Promise<LiveClient> {
    const client = await LiveClient.open(url, token);
    await client.next((message) => message.type === 'connection_ack');
    return client;
  }

  send(message: ProtocolMessage): void {
    this.socket.send(JSON.stringify(message));
  }

  subscribe(query: string, variables: Record<string, unknown> = {}): string {
    const id = String(this.nextId++);
    this.send({ id, type: 'subscribe', payload: { query, variables } });
    return id;
  }

  /** The first message (received so far or later) that matches; fails when the socket closes first. */
  async next(match: (message: ProtocolMessage) => boolean): Promise<ProtocolMessage> {
    for (;;) {
      const found = this.messages.find(match);
      if (found) return found;
      if (this.socket.readyState === WebSocket.CLOSED) throw new Error(`closed before the message came: ${JSON.stringify(this.messages)}`);
      await new Promise<void>((resolve) => this.waiters.push(resolve));
    }
  }

  /** The data of the subscription's events received so far, in order. */
  events(id: string): unknown[] {
    return this.messages
      .filter((message) => message.id === id && message.type === 'next')
      .map((message) => (message.payload as { data: unknown }).data);
  }

  close(): void {
    this.socket.close();
  }
}
