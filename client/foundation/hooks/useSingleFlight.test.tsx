import { act, renderHook } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { useSingleFlight } from './useSingleFlight';

function deferred() {
  let resolve!: (value: string) => void;
  let reject!: (error: unknown) => void;
  const promise = new Promise<string>((res, rej) => {
    resolve = res;
    reject = rej;
  });
  return { promise, resolve, reject };
}

describe('useSingleFlight', () => {
  it('ignores a second run while the first is in flight and is busy meanwhile', async () => {
    const { result } = renderHook(() => useSingleFlight());
    const first = deferred();
    const second = vi.fn(async () => 'second');

    let firstRun!: Promise<string | undefined>;
    act(() => {
      firstRun = result.current.run(() => first.promise);
    });
    expect(result.current.busy).toBe(true);
    let ignored!: Promise<string | undefined>;
    act(() => {
      ignored = result.current.run(second);
    });
    await expect(ignored).resolves.toBeUndefined();
    expect(second).not.toHaveBeenCalled();

    await act(async () => {
      first.resolve('first');
      await expect(firstRun).resolves.toBe('first');
    });
    expect(result.current.busy).toBe(false);
    await act(async () => {
      await expect(result.current.run(second)).resolves.toBe('second');
    });
  });

  it('frees itself after a failed action and passes the failure on', async () => {
    const { result } = renderHook(() => useSingleFlight());
    await act(async () => {
      await expect(result.current.run(() => Promise.reject(new Error('boom')))).rejects.toThrow('boom');
    });
    expect(result.current.busy).toBe(false);
    await act(async () => {
      await expect(result.current.run(async () => 7)).resolves.toBe(7);
    });
  });
});
