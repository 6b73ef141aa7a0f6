import { createBridgeFetch } from './bridgeFetch';
import { hostError, type DesktopBridge } from './desktopBridge';
import { deviceNameFor } from './deviceName';
import type { Platform, SecureStore, UpdateOffer, Updater } from './types';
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

  const updater: Updater = {
    async check() {
      return parseUpdateOffer(await invoke('update_check'));
    },
  };

  return {
    kind: 'desktop',
    apiUrl: options.apiUrl,
    deviceName: deviceNameFor('desktop', options.userAgent),
    fetch: withTimeout(createBridgeFetch(bridge.invoke.bind(bridge))),
    secureStore,
    updater,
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

/** The host's update answer: null for no update, else an offer with its version and notes. */
export function parseUpdateOffer(value: unknown): UpdateOffer | null {
  if (value === null) return null;
  if (typeof value === 'object' && typeof (value as { version?: unknown }).version === 'string') {
    const { version, notes } = value as { version: string; notes?: unknown };
    return { version, notes: typeof notes === 'string' ? notes : null };
  }
  throw new Error('The host answered the update check with a malformed offer');
}
