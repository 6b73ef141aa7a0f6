import { renderHook } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { connectServices, createServices } from './services';
import { useServices, useStartServices } from './servicesContext';
import { createStartServices } from './startServices';
import type { Platform } from '../platform/types';

function fakePlatform(fetch: Platform['fetch'] = vi.fn()): Platform {
  return {
    kind: 'web',
    apiUrl: 'https://clinic.example.test/graphql',
    deviceName: 'Corvane web · Chrome · Linux',
    fetch,
    secureStore: { get: async () => null, set: async () => undefined, delete: async () => undefined },
    updater: { check: async () => null },
    appVersion: async () => '0.1.1',
    openExternal: async () => undefined,
  };
}

describe('services', () => {
  it('useServices throws outside its provider', () => {
    expect(() => renderHook(() => useServices())).toThrow('useServices needs a ServicesProvider above it');
    expect(() => renderHook(() => useStartServices())).toThrow('useStartServices needs a StartServicesProvider above it');
  });

  it('builds the bundle over the given platform; sign-in requests go to its endpoint with its device name', async () => {
    const fetch = vi.fn(async () =>
      Response.json({ data: { signIn: { __typename: 'SignInRequires2FA', challengeToken: 'c1' } } }),
    );
    const platform = fakePlatform(fetch);
    const services = createServices({ platform });
    expect(services.platform).toBe(platform);
    expect(services.session.getState()).toEqual({ status: 'idle' });
    expect(await services.session.restore()).toEqual({ status: 'signedOut', reason: null });

    await services.authApi.signIn({ companyLogin: 'smile', identifier: 'huda', password: 'secret' });
    const [url, init] = fetch.mock.calls[0] as unknown as [string, RequestInit];
    expect(url).toBe('https://clinic.example.test/graphql');
    expect(JSON.parse(init.body as string)).toMatchObject({ variables: { input: { deviceName: 'Corvane web · Chrome · Linux' } } });
  });

  it('builds the signed-in services once, on first use, over the same session; only then is there a store to clear', async () => {
    const start = createStartServices({ platform: fakePlatform() });
    await expect(start.signedIn.clearStore()).resolves.toBeUndefined();

    const [first, second] = await Promise.all([start.signedIn.load(), start.signedIn.load()]);
    expect(second).toBe(first);
    expect(await start.signedIn.load()).toBe(first);
    expect(first).toMatchObject({ platform: start.platform, authApi: start.authApi, session: start.session, signedIn: start.signedIn });

    const clearStore = vi.spyOn(first.graphqlClient, 'clearStore');
    await start.signedIn.clearStore();
    expect(clearStore).toHaveBeenCalledTimes(1);
  });

  it('fetches the signed-in services again after their code failed to load, as when the connection dropped', async () => {
    const loadConnect = vi
      .fn<() => Promise<typeof connectServices>>()
      .mockRejectedValueOnce(new TypeError('Failed to fetch dynamically imported module'))
      .mockResolvedValueOnce(connectServices);
    const start = createStartServices({ platform: fakePlatform() }, loadConnect);

    await expect(start.signedIn.load()).rejects.toThrow('Failed to fetch dynamically imported module');
    await expect(start.signedIn.clearStore()).resolves.toBeUndefined();
    const services = await start.signedIn.load();
    expect(services.session).toBe(start.session);
    expect(loadConnect).toHaveBeenCalledTimes(2);
  });
});
