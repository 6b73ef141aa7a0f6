import { describe, expect, it, vi } from 'vitest';
import type { Updater } from '../../platform/types';
import { sharedUpdateCheck } from './updateCheck';

describe('shared update check', () => {
  it('asks the updater once and gives every caller the same answer', async () => {
    const offer = { version: '0.2.0', notes: null, install: async () => undefined };
    const updater: Updater = { check: vi.fn(async () => offer) };
    const [first, second] = await Promise.all([sharedUpdateCheck(updater), sharedUpdateCheck(updater)]);
    expect(first).toEqual({ status: 'available', offer });
    expect(second).toBe(first);
    expect(updater.check).toHaveBeenCalledTimes(1);
  });

  it('says up to date when there is no offer', async () => {
    expect(await sharedUpdateCheck({ check: async () => null })).toEqual({ status: 'upToDate' });
  });

  it('logs a failed check and reports it as failed', async () => {
    const log = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const refusal = new Error('command check is not allowed');
    expect(await sharedUpdateCheck({ check: () => Promise.reject(refusal) })).toEqual({ status: 'failed' });
    expect(log).toHaveBeenCalledWith('Checking for updates failed', refusal);
  });
});
