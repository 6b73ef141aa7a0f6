import { describe, expect, it, vi } from 'vitest';
import { createBridgeFetch } from './bridgeFetch';

const API = 'https://api.example.test/graphql';
const encoder = new TextEncoder();

/** A body read answer: the chunk's bytes followed by the flag byte. */
function read(text: string, ended: boolean): Uint8Array {
  return Uint8Array.from([...encoder.encode(text), ended ? 1 : 0]);
}

interface Deferred<T> {
  promise: Promise<T>;
  resolve(value: T): void;
  reject(reason: unknown): void;
}

function deferred<T>(): Deferred<T> {
  let resolve!: (value: T) => void;
  let reject!: (reason: unknown) => void;
  const promise = new Promise<T>((res, rej) => {
    resolve = res;
    reject = rej;
  });
  return { promise, resolve, reject };
}

type Handler = (args: Record<string, unknown>) => Promise<unknown>;

/** The host side of the bridge: records every command and answers from the given handlers. */
function fakeHost(handlers: Partial<Record<string, Handler>>) {
  const calls: { command: string; args: Record<string, unknown> }[] = [];
  const invoke = (command: string, args: Record<string, unknown> = {}): Promise<unknown> => {
    calls.push({ command, args });
    const handler = handlers[command];
    return handler ? handler(args) : Promise.reject(`command ${command} is not allowed`);
  };
  const count = (command: string) => calls.filter((call) => call.command === command).length;
  return { invoke, calls, count };
}

const okHead = { status: 200, statusText: 'OK', url: `${API}?final`, headers: [['content-type', 'application/json']], rid: 9 };

function answering(reads: Uint8Array[], head: Record<string, unknown> = okHead) {
  const queue = [...reads];
  return fakeHost({
    fetch: async () => 7,
    fetch_send: async () => head,
    fetch_read_body: async () => queue.shift() ?? Promise.reject('body read past its end'),
    fetch_cancel: async () => null,
    fetch_cancel_body: async () => null,
  });
}

describe('fetch over the host bridge', () => {
  it('sends the request as bytes and streams the body chunk by chunk until the end flag', async () => {
    const host = answering([read('{"da', false), read('', false), read('ta":', false), read('1}', true)]);
    const response = await createBridgeFetch(host.invoke)(API, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json', accept: 'application/json' },
      body: '{"query":"{ ping }"}',
    });

    expect(await response.text()).toBe('{"data":1}');
    expect(response.status).toBe(200);
    expect(response.url).toBe(`${API}?final`);
    expect(response.headers.get('content-type')).toBe('application/json');

    const config = host.calls[0]?.args['clientConfig'] as Record<string, unknown>;
    expect(config).toMatchObject({ method: 'POST', url: API });
    expect(config['headers']).toEqual([
      ['accept', 'application/json'],
      ['content-type', 'application/json'],
    ]);
    expect(config['data']).toBeInstanceOf(Uint8Array);
    expect(new TextDecoder().decode(config['data'] as Uint8Array)).toBe('{"query":"{ ping }"}');
    expect(host.calls.map((call) => call.command)).toEqual([
      'fetch',
      'fetch_send',
      'fetch_read_body',
      'fetch_read_body',
      'fetch_read_body',
      'fetch_read_body',
    ]);
    expect(host.calls.slice(1).every((call) => call.args['rid'] === (call.command === 'fetch_send' ? 7 : 9))).toBe(true);
  });

  it('adds the headers the request itself implies and sends no body as null', async () => {
    const host = answering([read('x', true)]);
    await createBridgeFetch(host.invoke)(API, { method: 'POST', body: 'plain' });
    const getHost = answering([read('', true)]);
    await createBridgeFetch(getHost.invoke)(API);

    const post = host.calls[0]?.args['clientConfig'] as Record<string, unknown>;
    expect(post['headers']).toEqual([['content-type', 'text/plain;charset=UTF-8']]);
    const get = getHost.calls[0]?.args['clientConfig'] as Record<string, unknown>;
    expect(get).toMatchObject({ method: 'GET', headers: [], data: null });
  });

  it('releases the body handle of a response that has no body without reading it', async () => {
    const host = answering([], { ...okHead, status: 204, statusText: 'No Content' });
    const response = await createBridgeFetch(host.invoke)(API);
    expect(response.status).toBe(204);
    expect(response.body).toBeNull();
    expect(host.count('fetch_read_body')).toBe(0);
    expect(host.calls.filter((call) => call.command === 'fetch_cancel_body')).toEqual([
      { command: 'fetch_cancel_body', args: { rid: 9 } },
    ]);
  });

  it('fails with "Request cancelled" and asks nothing of the host when the signal is already aborted', async () => {
    const host = answering([]);
    const caller = new AbortController();
    caller.abort();
    await expect(createBridgeFetch(host.invoke)(API, { signal: caller.signal })).rejects.toThrow('Request cancelled');
    expect(host.calls).toEqual([]);
  });

  it('cancels the request once when the signal aborts before the request is sent', async () => {
    const caller = new AbortController();
    const host = fakeHost({
      fetch: async () => {
        caller.abort();
        return 7;
      },
      fetch_cancel: async () => null,
    });
    await expect(createBridgeFetch(host.invoke)(API, { signal: caller.signal })).rejects.toThrow('Request cancelled');
    expect(host.calls.map((call) => call.command)).toEqual(['fetch', 'fetch_cancel']);
    expect(host.calls[1]?.args).toEqual({ rid: 7 });
  });

  it('cancels the request once when the signal aborts while waiting for the answer', async () => {
    const send = deferred<unknown>();
    const host = fakeHost({
      fetch: async () => 7,
      fetch_send: () => send.promise,
      fetch_cancel: async () => {
        send.reject('Request cancelled');
        return null;
      },
    });
    const caller = new AbortController();
    const pending = createBridgeFetch(host.invoke)(API, { signal: caller.signal });
    await vi.waitFor(() => expect(host.count('fetch_send')).toBe(1));
    caller.abort();
    const error = await pending.catch((e: unknown) => e);
    expect(error).toMatchObject({ name: 'AbortError', message: 'Request cancelled' });
    expect(host.count('fetch_cancel')).toBe(1);
  });

  it('cancels the body once when the signal aborts during a read, however the stream ends after it', async () => {
    const pendingRead = deferred<unknown>();
    let reads = 0;
    const host = fakeHost({
      fetch: async () => 7,
      fetch_send: async () => okHead,
      fetch_read_body: () => (++reads === 1 ? Promise.resolve(read('part', false)) : pendingRead.promise),
      fetch_cancel: async () => null,
      fetch_cancel_body: async () => {
        pendingRead.reject('Request cancelled');
        return null;
      },
    });
    const caller = new AbortController();
    const response = await createBridgeFetch(host.invoke)(API, { signal: caller.signal });
    const reader = response.body!.getReader();
    expect(new TextDecoder().decode((await reader.read()).value)).toBe('part');

    const next = reader.read();
    await vi.waitFor(() => expect(host.count('fetch_read_body')).toBe(2));
    caller.abort();
    await expect(next).rejects.toThrow('Request cancelled');
    await reader.cancel().catch(() => undefined);
    await new Promise((resolve) => setTimeout(resolve, 0));

    expect(host.count('fetch_cancel_body')).toBe(1);
    expect(host.count('fetch_cancel')).toBe(0);
  });

  it('errors the stream and cancels the body once when a read fails', async () => {
    const host = fakeHost({
      fetch: async () => 7,
      fetch_send: async () => okHead,
      fetch_read_body: () => Promise.reject('connection reset'),
      fetch_cancel_body: async () => null,
    });
    const response = await createBridgeFetch(host.invoke)(API);
    await expect(response.text()).rejects.toThrow('connection reset');
    await response.body?.cancel().catch(() => undefined);
    expect(host.count('fetch_cancel_body')).toBe(1);
  });

  it('cancels the body once when the reader cancels the stream', async () => {
    const host = answering([read('first', false), read('second', false)]);
    const response = await createBridgeFetch(host.invoke)(API);
    const reader = response.body!.getReader();
    await reader.read();
    await reader.cancel();
    await reader.cancel();
    expect(host.calls.filter((call) => call.command === 'fetch_cancel_body')).toEqual([
      { command: 'fetch_cancel_body', args: { rid: 9 } },
    ]);
  });

  it("turns the host's refusals into failed-fetch errors with the host's message", async () => {
    const host = fakeHost({ fetch: () => Promise.reject(`url not allowed: ${API}`) });
    const error = await createBridgeFetch(host.invoke)(API).catch((e: unknown) => e);
    expect(error).toBeInstanceOf(TypeError);
    expect((error as TypeError).message).toBe(`url not allowed: ${API}`);
  });
});
