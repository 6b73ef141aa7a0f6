import { act, renderHook } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useExpiringLinks } from './useExpiringLinks';

function deferred() {
  let resolve!: () => void;
  let reject!: (error: Error) => void;
  const promise = new Promise<void>((res, rej) => {
    resolve = res;
    reject = rej;
  });
  return { promise, resolve, reject };
}

beforeEach(() => vi.useFakeTimers({ now: 0 }));
afterEach(() => vi.useRealTimers());

function renderLinks(refresh: () => Promise<unknown>) {
  const view = renderHook(() => useExpiringLinks(refresh));
  const report = (url: string) => act(() => view.result.current.reportError(url));
  const wait = (ms: number) => act(() => vi.advanceTimersByTime(ms));
  return { ...view, report, wait };
}

describe('useExpiringLinks', () => {
  it('asks at once, then at most once a minute: later failures inside the minute give one run at its end', () => {
    const refresh = vi.fn(() => new Promise<never>(() => undefined));
    const { report, wait } = renderLinks(refresh);

    report('a');
    expect(refresh).toHaveBeenCalledTimes(1);
    wait(10_000);
    report('b');
    wait(20_000);
    report('c');
    report('b');
    wait(29_999);
    expect(refresh).toHaveBeenCalledTimes(1);
    wait(1);
    expect(refresh).toHaveBeenCalledTimes(2);

    // The deferred run opened a new minute.
    wait(1_000);
    report('d');
    wait(58_999);
    expect(refresh).toHaveBeenCalledTimes(2);
    wait(1);
    expect(refresh).toHaveBeenCalledTimes(3);
    wait(60_000);
    report('e');
    expect(refresh).toHaveBeenCalledTimes(4);
  });

  it('marks failed addresses until fresh ones arrive, and keeps them when the refresh fails', async () => {
    const runs = [deferred(), deferred()];
    let run = 0;
    const { result, report, wait } = renderLinks(() => runs[run++]!.promise);

    report('https://files/x?sig=1');
    expect(result.current.isUnavailable('https://files/x?sig=1')).toBe(true);
    expect(result.current.isUnavailable('https://files/y?sig=1')).toBe(false);
    await act(async () => runs[0]!.reject(new Error('offline')));
    expect(result.current.isUnavailable('https://files/x?sig=1')).toBe(true);

    wait(60_000);
    report('https://files/y?sig=1');
    expect(run).toBe(2);
    expect(result.current.isUnavailable('https://files/y?sig=1')).toBe(true);
    await act(async () => runs[1]!.resolve());
    expect(result.current.isUnavailable('https://files/x?sig=1')).toBe(false);
    expect(result.current.isUnavailable('https://files/y?sig=1')).toBe(false);
  });

  it('drops a deferred run when the screen goes away', () => {
    const refresh = vi.fn(() => new Promise<never>(() => undefined));
    const { report, wait, unmount } = renderLinks(refresh);
    report('a');
    report('b');
    unmount();
    wait(120_000);
    expect(refresh).toHaveBeenCalledTimes(1);
  });
});
