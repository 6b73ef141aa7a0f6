import type { PlatformFetch } from './types';

export const REQUEST_TIMEOUT_MS = 30_000;

export class RequestTimeoutError extends Error {
  override readonly name = 'TimeoutError';

  constructor() {
    super('The request timed out');
  }
}

/**
 * Wraps a fetch so that every request ends after `timeoutMs` with a `RequestTimeoutError`, or earlier when the
 * caller's own signal aborts (then it fails the way the caller's abort makes it fail). The timer keeps running while
 * the body is read, so a body that stalls is cut off too; aborting an exchange that already finished does nothing.
 */
export function withTimeout(fetchImpl: PlatformFetch, timeoutMs = REQUEST_TIMEOUT_MS): PlatformFetch {
  return async (url, init = {}) => {
    const controller = new AbortController();
    const timeout = new RequestTimeoutError();
    const timer = setTimeout(() => controller.abort(timeout), timeoutMs);
    const callerSignal = init.signal;
    if (callerSignal) {
      if (callerSignal.aborted) controller.abort(callerSignal.reason);
      else callerSignal.addEventListener('abort', () => controller.abort(callerSignal.reason), { once: true });
    }
    try {
      return await fetchImpl(url, { ...init, signal: controller.signal });
    } catch (error) {
      clearTimeout(timer);
      throw controller.signal.reason === timeout ? timeout : error;
    }
  };
}
