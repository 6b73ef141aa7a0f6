import { act, renderHook } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { leaveSession } from '../../session/routing/leaving';
import { setBrandColours, useBrandColours } from './brandStore';

afterEach(() => setBrandColours(null));

const leave = () =>
  leaveSession({ graphqlClient: { clearStore: vi.fn(async () => undefined) }, router: { clearCache: vi.fn() } });

describe('brand store', () => {
  it('hands the colours to the hook, keeps the same value for the same colours, and clears', () => {
    const { result } = renderHook(() => useBrandColours());
    expect(result.current).toBeNull();

    act(() => setBrandColours({ brandColor: '#FFFF00' }));
    const first = result.current;
    expect(first).toEqual({ brandColor: '#FFFF00', brandTextColor: null });

    act(() => setBrandColours({ brandColor: '#FFFF00', brandTextColor: null }));
    expect(result.current).toBe(first);

    act(() => setBrandColours({ brandColor: '#FFFF00', brandTextColor: '#000' }));
    expect(result.current).toEqual({ brandColor: '#FFFF00', brandTextColor: '#000' });

    act(() => setBrandColours(null));
    expect(result.current).toBeNull();
  });

  it('forgets the clinic’s colours when the session is left', async () => {
    const { result } = renderHook(() => useBrandColours());
    act(() => setBrandColours({ brandColor: '#123456', brandTextColor: '#FFFFFF' }));
    await act(leave);
    expect(result.current).toBeNull();
  });
});
