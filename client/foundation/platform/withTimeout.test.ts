import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { REQUEST_TIMEOUT_MS, RequestTimeoutError, withTimeout } from './withTimeout';

/** A fetch that never answers and rejects with the signal's reason once aborted, as the browser's does. */
function hangingFetch() {
  const seen: AbortSignal[] = [];
  const fetch = vi.fn((_url: string, init?: RequestInit) => {
    const signal = init?.signal;
    if (signal) seen.push(signal);
    return new Promise<Response>((_resolve, reject) => {
      if (signal?.aborted) reject(signal.reason as Error);
      signal?.addEventListener('abort', () => reject(signal.reason as Error));
    });
  });
  return { fetch, seen };
}

describe('withTimeout', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('ends a request that takes longer than the time-out with "The request timed out"', async () => {
    const { fetch } = hangingFetch();
    const pending = withTimeout(fetch)('https://api.example.test/graphql');
    const outcome = expect(pending).rejects.toThrow(new RequestTimeoutError());
    await vi.advanceTimersByTimeAsync(REQUEST_TIMEOUT_MS - 1);
    expect(vi.getTimerCount()).toBe(1);
    await vi.advanceTimersByTimeAsync(1);
    await outcome;
  });

  it("fails with the caller's own abort, not a time-out", async () => {
    const { fetch } = hangingFetch();
    const caller = new AbortController();
    const pending = withTimeout(fetch)('https://api.example.test/graphql', { signal: caller.signal });
    caller.abort(new DOMException('stopped by the screen', 'AbortError'));
    const error = await pending.catch((e: unknown) => e);
    expect(error).toBeInstanceOf(DOMException);
    expect(error).not.toBeInstanceOf(RequestTimeoutError);
    expect((error as DOMException).message).toBe('stopped by the screen');
  });

  it('passes an already aborted caller signal on at once', async () => {
    const { fetch, seen } = hangingFetch();
    const caller = new AbortController();
    caller.abort();
    await expect(withTimeout(fetch)('https://api.example.test/graphql', { signal: caller.signal })).rejects.toThrow();
    expect(seen[0]?.aborted).toBe(true);
  });

  it('hands the answer through when it comes in time', async () => {
    const fetch = vi.fn(async () => new Response('ok'));
    const response = await withTimeout(fetch)('https://api.example.test/graphql', { method: 'POST', body: 'x' });
    expect(await response.text()).toBe('ok');
    expect(fetch).toHaveBeenCalledWith('https://api.example.test/graphql', expect.objectContaining({ method: 'POST', body: 'x' }));
  });
});
