import { renderHook } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { useMovingPoll, type PollableQuery } from './useMovingPoll';

let visibility: DocumentVisibilityState = 'visible';

function setVisibility(state: DocumentVisibilityState) {
  visibility = state;
  document.dispatchEvent(new Event('visibilitychange'));
}

/** A query that writes its calls to `log` as short words. */
function fakeQuery(refetch: () => Promise<unknown> = async () => undefined) {
  const log: string[] = [];
  return {
    log,
    startPolling: (ms: number) => void log.push(`poll ${ms}`),
    stopPolling: () => void log.push('stop'),
    refetch: () => {
      log.push('refetch');
      return refetch();
    },
  };
}

beforeEach(() => {
  visibility = 'visible';
  vi.spyOn(document, 'visibilityState', 'get').mockImplementation(() => visibility);
});

describe('useMovingPoll', () => {
  it('polls while visible, stops while hidden, refetches once on coming back, and stops on unmount', async () => {
    const query = fakeQuery(() => Promise.reject(new Error('offline')));
    const { unmount } = renderHook(() => useMovingPoll(query, true));
    setVisibility('hidden');
    setVisibility('visible');
    setVisibility('visible');
    unmount();
    setVisibility('hidden');
    setVisibility('visible');
    await Promise.resolve();
    expect(query.log).toEqual(['poll 2000', 'stop', 'refetch', 'poll 2000', 'poll 2000', 'stop']);
  });

  it('follows the active flag and the interval, and ignores the page while inactive', () => {
    const query = fakeQuery();
    const { rerender } = renderHook(({ active, ms }) => useMovingPoll(query, active, ms), {
      initialProps: { active: false, ms: 5000 },
    });
    setVisibility('hidden');
    setVisibility('visible');
    rerender({ active: true, ms: 5000 });
    rerender({ active: true, ms: 1000 });
    rerender({ active: false, ms: 1000 });
    setVisibility('hidden');
    setVisibility('visible');
    expect(query.log).toEqual(['stop', 'poll 5000', 'stop', 'poll 1000', 'stop', 'stop']);
  });

  it('starts only once the page is in view when it mounts hidden', () => {
    visibility = 'hidden';
    const query = fakeQuery();
    renderHook(() => useMovingPoll(query, true));
    expect(query.log).toEqual(['stop']);
    setVisibility('visible');
    expect(query.log).toEqual(['stop', 'refetch', 'poll 2000']);
  });

  it('keeps polling through a new result object on every render, and stops the latest one', () => {
    const first = fakeQuery();
    const second = fakeQuery();
    const { rerender, unmount } = renderHook(({ query }: { query: PollableQuery }) => useMovingPoll(query, true), {
      initialProps: { query: first },
    });
    rerender({ query: second });
    setVisibility('hidden');
    unmount();
    expect(first.log).toEqual(['poll 2000']);
    expect(second.log).toEqual(['stop', 'stop']);
  });
});
