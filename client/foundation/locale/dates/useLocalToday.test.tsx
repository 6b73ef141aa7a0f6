import { act, renderHook } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useLocalToday } from './useLocalToday';

function setVisibility(state: DocumentVisibilityState): void {
  Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => state });
  document.dispatchEvent(new Event('visibilitychange'));
}

describe('useLocalToday', () => {
  beforeEach(() => {
    vi.useFakeTimers();
    // Local time: 23:59:58 on 9 March 2024.
    vi.setSystemTime(new Date(2024, 2, 9, 23, 59, 58));
  });

  afterEach(() => {
    Reflect.deleteProperty(document, 'visibilityState');
    vi.useRealTimers();
  });

  it('moves to the next day one second after local midnight, night after night', () => {
    const { result } = renderHook(() => useLocalToday());
    expect(result.current).toBe('2024-03-09');

    act(() => vi.advanceTimersByTime(2000));
    expect(result.current).toBe('2024-03-09');
    act(() => vi.advanceTimersByTime(1000));
    expect(result.current).toBe('2024-03-10');

    act(() => vi.advanceTimersByTime(24 * 60 * 60 * 1000));
    expect(result.current).toBe('2024-03-11');
  });

  it('catches up at once when the page becomes visible after sleeping past midnight', () => {
    const { result } = renderHook(() => useLocalToday());
    // The clock jumps while the machine sleeps; no timer fires.
    act(() => vi.setSystemTime(new Date(2024, 2, 12, 8, 0, 0)));
    expect(result.current).toBe('2024-03-09');

    act(() => setVisibility('hidden'));
    expect(result.current).toBe('2024-03-09');
    act(() => setVisibility('visible'));
    expect(result.current).toBe('2024-03-12');
  });

  it('catches up when the window gains focus, and rearms the midnight timer from then', () => {
    const { result } = renderHook(() => useLocalToday());
    act(() => vi.setSystemTime(new Date(2024, 2, 12, 23, 59, 59)));
    act(() => {
      window.dispatchEvent(new Event('focus'));
    });
    expect(result.current).toBe('2024-03-12');

    act(() => vi.advanceTimersByTime(2000));
    expect(result.current).toBe('2024-03-13');
  });

  it('stops listening and timing once unmounted', () => {
    const { unmount } = renderHook(() => useLocalToday());
    unmount();
    expect(vi.getTimerCount()).toBe(0);
  });
});
