import type { Invoke } from './desktopBridge';
import type { PlatformFetch } from './types';

const NO_BODY_STATUSES: ReadonlySet<number> = new Set([101, 103, 204, 205, 304]);

/** What a fetch rejects with when its caller cancelled it, in the shape the browser's fetch uses. */
export function requestCancelled(): DOMException {
  return new DOMException('Request cancelled', 'AbortError');
}

/** A transport failure reported by the host, shaped like the browser's failed-fetch error. */
function transportFailure(reason: unknown): TypeError {
  return new TypeError(typeof reason === 'string' ? reason : reason instanceof Error ? reason.message : 'fetch failed');
}

interface ResponseHead {
  status: number;
  statusText: string;
  url: string;
  headers: [string, string][];
  rid: number;
}

/** HTTP through the host's bridge commands: `fetch`, `fetch_send`, `fetch_read_body` and the two cancels. */
export function createBridgeFetch(invoke: Invoke): PlatformFetch {
  return async (url, init = {}) => {
    const signal = init.signal ?? undefined;
    if (signal?.aborted) throw requestCancelled();

    const request = new Request(url, { ...init, signal: null });
    const body = new Uint8Array(await request.arrayBuffer());
    const clientConfig = {
      method: request.method,
      url: request.url,
      headers: headerPairs(init.headers, request.headers),
      data: body.length > 0 ? body : null,
    };

    let requestHandle: number;
    try {
      requestHandle = expectNumber(await invoke('fetch', { clientConfig }), 'request handle');
    } catch (error) {
      throw transportFailure(error);
    }

    if (signal?.aborted) {
      void invoke('fetch_cancel', { rid: requestHandle }).catch(() => undefined);
      throw requestCancelled();
    }
    const cancelRequest = (): void => void invoke('fetch_cancel', { rid: requestHandle }).catch(() => undefined);
    signal?.addEventListener('abort', cancelRequest, { once: true });

    let head: ResponseHead;
    try {
      head = parseHead(await invoke('fetch_send', { rid: requestHandle }));
    } catch (error) {
      if (signal?.aborted) throw requestCancelled();
      throw transportFailure(error);
    } finally {
      signal?.removeEventListener('abort', cancelRequest);
    }

    const bodyCanceller = createBodyCanceller(invoke, head.rid);
    if (NO_BODY_STATUSES.has(head.status)) {
      // Nothing will be read: release the host's body handle now.
      bodyCanceller.cancel();
      return withUrl(buildResponse(null, head), head.url);
    }
    return withUrl(buildResponse(bodyStream(invoke, head.rid, bodyCanceller, signal), head), head.url);
  };
}

/** The caller's headers first, then any the request object adds that are not already there. */
function headerPairs(callerHeaders: HeadersInit | undefined, requestHeaders: Headers): [string, string][] {
  const pairs: [string, string][] = [];
  const seen = new Set<string>();
  new Headers(callerHeaders).forEach((value, name) => {
    pairs.push([name, value]);
    seen.add(name);
  });
  requestHeaders.forEach((value, name) => {
    if (!seen.has(name)) pairs.push([name, value]);
  });
  return pairs;
}

interface BodyCanceller {
  cancel(): void;
}

/** Sends `fetch_cancel_body` for the body handle at most once. */
function createBodyCanceller(invoke: Invoke, rid: number): BodyCanceller {
  let sent = false;
  return {
    cancel() {
      if (sent) return;
      sent = true;
      void invoke('fetch_cancel_body', { rid }).catch(() => undefined);
    },
  };
}

function bodyStream(
  invoke: Invoke,
  rid: number,
  canceller: BodyCanceller,
  signal: AbortSignal | undefined,
): ReadableStream<Uint8Array> {
  let finished = false;
  let onAbort: (() => void) | undefined;
  const finish = (): void => {
    finished = true;
    if (onAbort) signal?.removeEventListener('abort', onAbort);
  };

  return new ReadableStream<Uint8Array>({
    start(controller) {
      onAbort = () => {
        if (finished) return;
        finish();
        canceller.cancel();
        controller.error(requestCancelled());
      };
      signal?.addEventListener('abort', onAbort, { once: true });
    },
    async pull(controller) {
      // Keep reading until a chunk or the end arrives: a pull that enqueues nothing is not called again.
      for (;;) {
        let bytes: Uint8Array;
        try {
          bytes = expectBytes(await invoke('fetch_read_body', { rid }));
        } catch (error) {
          if (finished) return;
          finish();
          canceller.cancel();
          controller.error(transportFailure(error));
          return;
        }
        if (finished) return;
        const chunk = bytes.subarray(0, bytes.length - 1);
        const ended = bytes[bytes.length - 1] === 1;
        if (chunk.length > 0) controller.enqueue(chunk);
        if (ended) {
          finish();
          controller.close();
          return;
        }
        if (chunk.length > 0) return;
      }
    },
    cancel() {
      if (finished) return;
      finish();
      canceller.cancel();
    },
  });
}

function buildResponse(body: ReadableStream<Uint8Array> | null, head: ResponseHead): Response {
  try {
    return new Response(body, { status: head.status, statusText: head.statusText, headers: head.headers });
  } catch (error) {
    // Statuses the platform cannot represent as a response (informational ones) end here.
    void body?.cancel();
    throw transportFailure(error);
  }
}

function withUrl(response: Response, url: string): Response {
  Object.defineProperty(response, 'url', { value: url });
  return response;
}

function expectNumber(value: unknown, what: string): number {
  if (typeof value !== 'number') throw new Error(`The host answered without a ${what}`);
  return value;
}

function expectBytes(value: unknown): Uint8Array {
  if (!(value instanceof Uint8Array) || value.length === 0) throw new Error('The host answered a body read without bytes');
  return value;
}

function parseHead(value: unknown): ResponseHead {
  if (typeof value !== 'object' || value === null) throw new Error('The host answered a request without a response');
  const head = value as Record<string, unknown>;
  const headers = head['headers'];
  if (
    typeof head['status'] !== 'number' ||
    typeof head['rid'] !== 'number' ||
    !Array.isArray(headers) ||
    !headers.every((pair) => Array.isArray(pair) && pair.length === 2 && pair.every((part) => typeof part === 'string'))
  ) {
    throw new Error('The host answered a request with a malformed response');
  }
  return {
    status: head['status'],
    statusText: typeof head['statusText'] === 'string' ? head['statusText'] : '',
    url: typeof head['url'] === 'string' ? head['url'] : '',
    headers: headers as [string, string][],
    rid: head['rid'],
  };
}
