import { act, renderHook } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useNow } from './useNow';

describe('useNow', () => {
  beforeEach(() => {
    vi.useFakeTimers();
    vi.setSystemTime(new Date('2024-03-10T10:00:00Z'));
  });

  afterEach(() => {
    vi.useRealTimers();
  });

  it('re-reads the clock at the given interval', () => {
    const { result } = renderHook(() => useNow(60_000));
    expect(result.current.toISOString()).toBe('2024-03-10T10:00:00.000Z');

    act(() => vi.advanceTimersByTime(59_000));
    expect(result.current.toISOString()).toBe('2024-03-10T10:00:00.000Z');
    act(() => vi.advanceTimersByTime(1_000));
    expect(result.current.toISOString()).toBe('2024-03-10T10:01:00.000Z');
    act(() => vi.advanceTimersByTime(120_000));
    expect(result.current.toISOString()).toBe('2024-03-10T10:03:00.000Z');
  });

  it('follows a new interval and stops when unmounted', () => {
    const { result, rerender, unmount } = renderHook(({ interval }) => useNow(interval), {
      initialProps: { interval: 60_000 },
    });
    rerender({ interval: 1_000 });
    act(() => vi.advanceTimersByTime(1_000));
    expect(result.current.toISOString()).toBe('2024-03-10T10:00:01.000Z');

    unmount();
    expect(vi.getTimerCount()).toBe(0);
  });
});
