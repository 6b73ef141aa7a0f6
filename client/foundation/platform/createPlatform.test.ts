import { describe, expect, it, vi } from 'vitest';
import { createPlatform } from './createPlatform';
import type { DesktopBridge } from './desktopBridge';

const LINUX_UA = 'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15 (KHTML, like Gecko)';

function fakeWindow(bridge?: DesktopBridge) {
  const open = vi.fn();
  const win = {
    navigator: { userAgent: LINUX_UA },
    location: { origin: 'https://clinic.example.test' },
    fetch: vi.fn(async () => new Response('{}')),
    open,
    ...(bridge ? { __CORVANE_DESKTOP__: bridge } : {}),
  } as unknown as Window;
  return { win, open };
}

function fakeBridge(answers: Record<string, unknown>) {
  const invoke = vi.fn(async (command: string, _args?: Record<string, unknown>) => {
    if (!(command in answers)) throw `command ${command} is not allowed`;
    return answers[command];
  });
  const bridge: DesktopBridge = { protocol: 1, invoke, channel: () => ({ id: 1, close: () => undefined }) };
  return { bridge, invoke };
}

describe('web platform', () => {
  it('opens http and https addresses in a new window without opener or referrer', async () => {
    const { win, open } = fakeWindow();
    await createPlatform(win, '').openExternal('https://example.test/help');
    expect(open).toHaveBeenCalledWith('https://example.test/help', '_blank', 'noopener,noreferrer');
  });

  it.each(['mailto:reception@example.test', 'tel:+201000000000', 'javascript:alert(1)', 'not an address'])(
    'refuses to open %s',
    async (address) => {
      const { win, open } = fakeWindow();
      await expect(createPlatform(win, '').openExternal(address)).rejects.toThrow(
        'openExternal opens http and https addresses only',
      );
      expect(open).not.toHaveBeenCalled();
    },
  );

  it('keeps secrets in memory, never offers an update and reports its version', async () => {
    const platform = createPlatform(fakeWindow().win, '');
    expect(platform.kind).toBe('web');
    expect(platform.apiUrl).toBe('https://clinic.example.test/graphql');
    expect(platform.deviceName).toBe('Corvane web · Browser · Linux');
    await platform.secureStore.set('refresh_token', 'r1');
    expect(await platform.secureStore.get('refresh_token')).toBe('r1');
    await platform.secureStore.delete('refresh_token');
    expect(await platform.secureStore.get('refresh_token')).toBeNull();
    expect(await platform.updater.check()).toBeNull();
    expect(await platform.appVersion()).toBe('0.1.1');
  });
});

describe('desktop platform', () => {
  it('is chosen by the host bridge and talks to the host commands', async () => {
    const { bridge, invoke } = fakeBridge({
      secure_store_get: 'r1',
      secure_store_set: null,
      secure_store_delete: null,
      version: '0.1.1',
      open_url: null,
      set_unsaved_changes: null,
    });
    const platform = createPlatform(fakeWindow(bridge).win, '');
    expect(platform.kind).toBe('desktop');
    expect(platform.apiUrl).toBe('http://127.0.0.1:4000/graphql');
    expect(platform.deviceName).toBe('Corvane desktop · Linux');

    expect(await platform.secureStore.get('refresh_token')).toBe('r1');
    await platform.secureStore.set('refresh_token', 'r2');
    await platform.secureStore.delete('refresh_token');
    expect(await platform.appVersion()).toBe('0.1.1');
    await platform.openExternal('mailto:reception@example.test');
    const report = { dirty: true, title: 'Discard changes?', message: 'Lost.', keep: 'Keep', discard: 'Discard' };
    await platform.setUnsavedChanges?.(report);

    expect(invoke.mock.calls).toEqual([
      ['secure_store_get', { key: 'refresh_token' }],
      ['secure_store_set', { key: 'refresh_token', value: 'r2' }],
      ['secure_store_delete', { key: 'refresh_token' }],
      ['version', {}],
      ['open_url', { url: 'mailto:reception@example.test' }],
      ['set_unsaved_changes', report],
    ]);
  });

  it("passes the store's error objects on and turns the host's refusal strings into errors", async () => {
    const { bridge } = fakeBridge({});
    bridge.invoke = async (command) => {
      if (command === 'secure_store_set') throw { code: 'TOO_LONG' };
      throw `command ${command} is not allowed`;
    };
    const platform = createPlatform(fakeWindow(bridge).win, '');
    await expect(platform.secureStore.set('refresh_token', 'x')).rejects.toEqual({ code: 'TOO_LONG' });
    await expect(platform.updater.check()).rejects.toThrow('command check is not allowed');
  });


  it('fetches through the host bridge', async () => {
    const { bridge, invoke } = fakeBridge({
      fetch: 3,
      fetch_send: { status: 200, statusText: 'OK', url: 'http://127.0.0.1:4000/graphql', headers: [], rid: 4 },
      fetch_read_body: Uint8Array.from([0x6f, 0x6b, 1]),
    });
    const platform = createPlatform(fakeWindow(bridge).win, '');
    const response = await platform.fetch(platform.apiUrl, { method: 'POST', body: '{}' });
    expect(await response.text()).toBe('ok');
    expect(invoke.mock.calls.map(([command]) => command)).toEqual(['fetch', 'fetch_send', 'fetch_read_body']);
  });

  it('uses the endpoint the build names', () => {
    const { bridge } = fakeBridge({});
    expect(createPlatform(fakeWindow(bridge).win, 'https://api.example.test/graphql').apiUrl).toBe(
      'https://api.example.test/graphql',
    );
  });
});
