// The platform adapter: everything the client needs from where it runs, desktop host or plain browser.

export type PlatformKind = 'desktop' | 'web';

/** A fetch with the client's time-out; rejects like the browser's fetch. */
export type PlatformFetch = (url: string, init?: RequestInit) => Promise<Response>;

export interface SecureStore {
  get(key: string): Promise<string | null>;
  set(key: string, value: string): Promise<void>;
  delete(key: string): Promise<void>;
}

export interface UpdateOffer {
  readonly version: string;
  readonly notes: string | null;
}

export interface Updater {
  /** Null when there is no newer version. */
  check(): Promise<UpdateOffer | null>;
}

export interface Platform {
  readonly kind: PlatformKind;
  readonly apiUrl: string;
  readonly deviceName: string;
  readonly fetch: PlatformFetch;
  readonly secureStore: SecureStore;
  readonly updater: Updater;
  appVersion(): Promise<string>;
  openExternal(url: string): Promise<void>;
}
