import { createBridgeFetch } from './bridgeFetch';
import { hostError, type DesktopBridge } from './desktopBridge';
import { deviceNameFor } from './deviceName';
import { createDesktopUpdater } from './desktopUpdater';
import type { Platform, SecureStore } from './types';
import { withTimeout } from './withTimeout';

export interface DesktopPlatformOptions {
  readonly apiUrl: string;
  readonly userAgent: string;
}

export function createDesktopPlatform(bridge: DesktopBridge, options: DesktopPlatformOptions): Platform {
  const invoke = async (command: string, args: Record<string, unknown> = {}): Promise<unknown> => {
    try {
      return await bridge.invoke(command, args);
    } catch (reason) {
      throw hostError(reason);
    }
  };

  const secureStore: SecureStore = {
    async get(key) {
      const value = await invoke('secure_store_get', { key });
      return typeof value === 'string' ? value : null;
    },
    async set(key, value) {
      await invoke('secure_store_set', { key, value });
    },
    async delete(key) {
      await invoke('secure_store_delete', { key });
    },
  };

  return {
    kind: 'desktop',
    apiUrl: options.apiUrl,
    deviceName: deviceNameFor('desktop', options.userAgent),
    fetch: withTimeout(createBridgeFetch(bridge.invoke.bind(bridge))),
    secureStore,
    updater: createDesktopUpdater(bridge, invoke),
    async appVersion() {
      const version = await invoke('version');
      if (typeof version !== 'string') throw new Error('The host answered the version request without a version');
      return version;
    },
    async openExternal(url) {
      await invoke('open_url', { url });
    },
    async setUnsavedChanges(report) {
      await invoke('set_unsaved_changes', { ...report });
    },
  };
}
