import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createRealtime } from './realtime';
import { createMovableSession, FakeWebSocket } from './testing/fakeWebSocket';

const flush = () => vi.advanceTimersByTimeAsync(0);
const wait = (ms: number) => vi.advanceTimersByTimeAsync(ms);

async function connect(socket: FakeWebSocket): Promise<void> {
  socket.open();
  await flush();
  socket.receive({ type: 'connection_ack' });
  await flush();
}

function setup({ token = 'token-1' as string | null, random = 0.5 } = {}) {
  const moving = createMovableSession(token);
  const checkSession = vi.fn(async (): Promise<void> => undefined);
  const realtime = createRealtime({
    url: 'ws://127.0.0.1:4000/graphql',
    session: moving.session,
    checkSession,
    random: () => random,
    webSocket: FakeWebSocket,
  });
  const listen = () => {
    const sink = { next: vi.fn(), error: vi.fn(), complete: vi.fn() };
    const stop = realtime.subscribe({ query: 'subscription { taskEvents(branchId: "1") { kind } }' }, sink);
    return { sink, stop };
  };
  return { ...moving, realtime, checkSession, listen };
}

let warn: ReturnType<typeof vi.spyOn>;
let error: ReturnType<typeof vi.spyOn>;

beforeEach(() => {
  vi.useFakeTimers();
  FakeWebSocket.reset();
  warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
  error = vi.spyOn(console, 'error').mockImplementation(() => undefined);
});

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('the live-events connection', () => {
  it.each([
    ['token-1', { authorization: 'Bearer token-1' }],
    [null, {}],
  ])('opens one lazy socket whose connection_init carries the token %s', async (token, payload) => {
    const { listen } = setup({ token });
    expect(FakeWebSocket.opened).toHaveLength(0);
    listen();
    listen();
    const socket = FakeWebSocket.latest();
    await connect(socket);
    expect(FakeWebSocket.opened).toHaveLength(1);
    expect(socket.protocol).toBe('graphql-transport-ws');
    expect(socket.initPayload()).toEqual(payload);
    expect(socket.subscriptionIds()).toHaveLength(2);
  });

  it('keeps a socket that hears pings, terminates one silent for 45 s and reconnects its subscriptions', async () => {
    const { listen, realtime } = setup();
    const reconnected = vi.fn();
    realtime.onReconnected(reconnected);
    listen();
    const first = FakeWebSocket.latest();
    await connect(first);
    await wait(40_000);
    first.receive({ type: 'ping' });
    await wait(44_999);
    expect(first.isClosed).toBe(false);
    await wait(1);
    expect(first.closedByClient).toBe(4499);
    await wait(1000);
    const second = FakeWebSocket.latest();
    expect(second).not.toBe(first);
    await connect(second);
    expect(second.subscriptionIds()).toHaveLength(1);
    expect(reconnected).toHaveBeenCalledTimes(1);
  });

  it('retries a transient close after the jittered ladder: 1000 ms, then 2000 ms', async () => {
    const { listen } = setup();
    listen();
    FakeWebSocket.latest().serverClose(1006);
    await wait(999);
    expect(FakeWebSocket.opened).toHaveLength(1);
    await wait(1);
    expect(FakeWebSocket.opened).toHaveLength(2);
    FakeWebSocket.latest().serverClose(1012);
    await wait(1999);
    expect(FakeWebSocket.opened).toHaveLength(2);
    await wait(1);
    expect(FakeWebSocket.opened).toHaveLength(3);
  });

  it('runs reconnect listeners only after an earlier success, and logs one that throws', async () => {
    const { listen, realtime } = setup();
    const failing = vi.fn(() => {
      throw new Error('boom');
    });
    const listener = vi.fn();
    realtime.onReconnected(failing);
    const remove = realtime.onReconnected(listener);
    listen();
    const first = FakeWebSocket.latest();
    first.serverClose(1006); // never connected: a later connection is not a reconnection
    await wait(1000);
    await connect(FakeWebSocket.latest());
    expect(listener).not.toHaveBeenCalled();
    FakeWebSocket.latest().serverClose(1001);
    await wait(1000);
    await connect(FakeWebSocket.latest());
    expect(listener).toHaveBeenCalledTimes(1);
    expect(error).toHaveBeenCalledWith('Realtime reconnect listener failed', expect.any(Error));
    remove();
    FakeWebSocket.latest().serverClose(1001);
    await wait(1000);
    await connect(FakeWebSocket.latest());
    expect(listener).toHaveBeenCalledTimes(1);
    expect(failing).toHaveBeenCalledTimes(2);
  });

  it('closes the socket when the session ends, completing subscriptions quietly, and opens a new one for the next', async () => {
    const { listen, move } = setup();
    const { sink } = listen();
    const first = FakeWebSocket.latest();
    await connect(first);
    move({ status: 'signedOut', reason: 'signedOut' }, { newGeneration: true });
    await flush();
    expect(first.closedByClient).toBe(1000);
    expect(sink.complete).toHaveBeenCalledTimes(1);
    expect(sink.error).not.toHaveBeenCalled();
    await wait(60_000);
    expect(FakeWebSocket.opened).toHaveLength(1);

    move({ status: 'signedIn' }, { newGeneration: true, newToken: 'other-user' });
    listen();
    const second = FakeWebSocket.latest();
    await connect(second);
    expect(second).not.toBe(first);
    expect(second.initPayload()).toEqual({ authorization: 'Bearer other-user' });
  });

  it('closes the socket of an older generation even when the session stays signed in', async () => {
    const { listen, move } = setup();
    const { sink } = listen();
    const first = FakeWebSocket.latest();
    await connect(first);
    move({ status: 'signedIn' }, { newGeneration: true });
    await flush();
    expect(first.isClosed).toBe(true);
    expect(sink.complete).toHaveBeenCalled();
  });

  it('stops the server subscription when the screen unsubscribes', async () => {
    const { listen } = setup();
    const { stop, sink } = listen();
    const socket = FakeWebSocket.latest();
    await connect(socket);
    stop();
    await flush();
    expect(socket.subscriptionIds()).toHaveLength(0);
    expect(sink.complete).not.toHaveBeenCalled();
  });
});

describe('a live subscription', () => {
  it('after 4403 checks the session once for all its subscriptions and waits at least 5 s before subscribing again', async () => {
    const { listen, checkSession } = setup({ random: 0 });
    listen();
    listen();
    const first = FakeWebSocket.latest();
    await connect(first);
    first.serverClose(4403, 'Forbidden');
    await flush();
    expect(checkSession).toHaveBeenCalledTimes(1);
    await wait(4999);
    expect(FakeWebSocket.opened).toHaveLength(1);
    await wait(1);
    expect(FakeWebSocket.opened).toHaveLength(2);
    await connect(FakeWebSocket.latest());
    expect(FakeWebSocket.latest().subscriptionIds()).toHaveLength(2);
  });

  it('completes quietly when the 4403 check ends the session', async () => {
    const { listen, checkSession, move } = setup();
    checkSession.mockImplementation(async () => move({ status: 'signedOut', reason: 'sessionEnded' }, { newGeneration: true }));
    const { sink } = listen();
    await connect(FakeWebSocket.latest());
    FakeWebSocket.latest().serverClose(4403);
    await wait(60_000);
    expect(sink.complete).toHaveBeenCalledTimes(1);
    expect(FakeWebSocket.opened).toHaveLength(1);
  });

  it.each([
    ['at once when it had been stable', 10_000, 0],
    ['after the next back-off when it had not', 0, 1000],
  ])('after 4401 refreshes the session and subscribes again %s', async (_, upFor, delay) => {
    const { listen, refreshes, answerRefreshesWith } = setup();
    answerRefreshesWith('token-2');
    listen();
    const first = FakeWebSocket.latest();
    await connect(first);
    await wait(upFor);
    first.serverClose(4401, 'Unauthorized');
    await flush();
    expect(refreshes.count).toBe(1);
    if (delay > 0) {
      await wait(delay - 1);
      expect(FakeWebSocket.opened).toHaveLength(1);
      await wait(1);
    }
    expect(FakeWebSocket.opened).toHaveLength(2);
    const second = FakeWebSocket.latest();
    await connect(second);
    expect(second.initPayload()).toEqual({ authorization: 'Bearer token-2' });
    expect(second.subscriptionIds()).toHaveLength(1);
  });

  it('after 4401 with no token tries the refresh again after at least 5 s', async () => {
    const { listen, refreshes, answerRefreshesWith } = setup({ random: 0 });
    answerRefreshesWith(null, 'token-3');
    listen();
    await connect(FakeWebSocket.latest());
    FakeWebSocket.latest().serverClose(4401);
    await flush();
    expect(refreshes.count).toBe(1);
    await wait(4999);
    expect(refreshes.count).toBe(1);
    await wait(1);
    expect(refreshes.count).toBe(2);
    await wait(7499); // the next rung after the refused wait: 10 000 ms × 0.75
    expect(FakeWebSocket.opened).toHaveLength(1);
    await wait(1);
    await connect(FakeWebSocket.latest());
    expect(FakeWebSocket.latest().initPayload()).toEqual({ authorization: 'Bearer token-3' });
  });

  it.each([
    [4500, 'Realtime socket closed with 4500; reconnecting'],
    [1002, 'Realtime socket closed with 1002; reconnecting'],
  ])('logs a close with the non-retried code %i and subscribes again after the back-off', async (code, text) => {
    const { listen } = setup();
    const { sink } = listen();
    await connect(FakeWebSocket.latest());
    FakeWebSocket.latest().serverClose(code);
    await flush();
    expect(warn).toHaveBeenCalledWith(text);
    await wait(1000);
    expect(FakeWebSocket.opened).toHaveLength(2);
    expect(sink.error).not.toHaveBeenCalled();
  });

  it('subscribes again when the server completes it, and passes a GraphQL error list on without retrying', async () => {
    const { listen } = setup();
    const { sink } = listen();
    const socket = FakeWebSocket.latest();
    await connect(socket);
    const [id] = socket.subscriptionIds();
    socket.receive({ type: 'complete', id });
    await flush();
    expect(warn).toHaveBeenCalledWith('Realtime subscription ended; subscribing again');
    await wait(999);
    expect(FakeWebSocket.opened).toHaveLength(1);
    await wait(1);
    const next = FakeWebSocket.latest();
    await connect(next);
    const [again] = next.subscriptionIds();
    expect(again).toBeDefined();
    next.receive({ type: 'next', id: again, payload: { data: { taskEvents: { kind: 'CREATED' } } } });
    const errors = [{ message: 'No such branch' }];
    next.receive({ type: 'error', id: again, payload: errors });
    await wait(60_000);
    expect(sink.next).toHaveBeenCalledWith({ data: { taskEvents: { kind: 'CREATED' } } });
    expect(sink.error).toHaveBeenCalledWith(errors);
    expect(sink.complete).not.toHaveBeenCalled();
    expect(FakeWebSocket.opened).toHaveLength(2);
  });
});
