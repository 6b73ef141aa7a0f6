import { act, renderHook } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { useIdempotencyKey } from './useIdempotencyKey';

const UUID_V4 = /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/;

afterEach(() => vi.unstubAllGlobals());

describe('useIdempotencyKey', () => {
  it('keeps its key across renders until renewed', () => {
    const { result, rerender } = renderHook(() => useIdempotencyKey());
    const first = result.current.key;
    expect(first).toMatch(UUID_V4);
    rerender();
    expect(result.current.key).toBe(first);
    act(() => result.current.renew());
    expect(result.current.key).toMatch(UUID_V4);
    expect(result.current.key).not.toBe(first);
  });

  it('builds the UUID from random bytes, with the version and variant bits set, where the platform has no generator', () => {
    const bytes = [
      [0xff, 0x00, 0x12, 0x34, 0x56, 0x78, 0xff, 0x9a, 0xff, 0xbc, 0xde, 0xf0, 0x01, 0x23, 0x45, 0x67],
      [0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01],
    ];
    let draw = 0;
    vi.stubGlobal('crypto', {
      getRandomValues: (target: Uint8Array) => {
        target.set(bytes[draw++] ?? []);
        return target;
      },
    });
    const { result } = renderHook(() => useIdempotencyKey());
    expect(result.current.key).toBe('ff001234-5678-4f9a-bfbc-def001234567');
    act(() => result.current.renew());
    expect(result.current.key).toBe('00000000-0000-4000-8000-000000000001');
  });
});
