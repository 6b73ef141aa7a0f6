import { version as packageVersion } from '../../package.json';
import { deviceNameFor } from './deviceName';
import type { Platform, SecureStore } from './types';
import { withTimeout } from './withTimeout';

export interface WebPlatformOptions {
  readonly apiUrl: string;
  readonly userAgent: string;
  readonly fetch: typeof globalThis.fetch;
  readonly open: (url: string, target: string, features: string) => unknown;
}

/** The web flavour keeps secrets in memory only: nothing survives a reload. */
function createMemoryStore(): SecureStore {
  const entries = new Map<string, string>();
  return {
    get: async (key) => entries.get(key) ?? null,
    set: async (key, value) => {
      entries.set(key, value);
    },
    delete: async (key) => {
      entries.delete(key);
    },
  };
}

export function createWebPlatform(options: WebPlatformOptions): Platform {
  return {
    kind: 'web',
    apiUrl: options.apiUrl,
    deviceName: deviceNameFor('web', options.userAgent),
    fetch: withTimeout((url, init) => options.fetch(url, init)),
    secureStore: createMemoryStore(),
    updater: { check: async () => null },
    appVersion: async () => packageVersion,
    async openExternal(url) {
      if (!isHttpAddress(url)) throw new Error('openExternal opens http and https addresses only');
      options.open(url, '_blank', 'noopener,noreferrer');
    },
  };
}

function isHttpAddress(url: string): boolean {
  try {
    const { protocol } = new URL(url);
    return protocol === 'http:' || protocol === 'https:';
  } catch {
    return false;
  }
}
