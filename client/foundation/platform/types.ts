// The platform adapter: everything the client needs from where it runs, desktop host or plain browser.

export type PlatformKind = 'desktop' | 'web';

/** A fetch with the client's time-out; rejects like the browser's fetch. */
export type PlatformFetch = (url: string, init?: RequestInit) => Promise<Response>;

export interface SecureStore {
  get(key: string): Promise<string | null>;
  set(key: string, value: string): Promise<void>;
  delete(key: string): Promise<void>;
}

/** How far an update download has come; `totalBytes` is null when the server did not say. */
export interface UpdateProgress {
  readonly downloadedBytes: number;
  readonly totalBytes: number | null;
}

export interface UpdateOffer {
  readonly version: string;
  readonly notes: string | null;
  /**
   * Downloads, verifies and installs the update, then releases the offer (a failed release is ignored). The
   * program runs the old version until it restarts.
   */
  install(onProgress: (progress: UpdateProgress) => void): Promise<void>;
}

export interface Updater {
  /** Null when there is no newer version. */
  check(): Promise<UpdateOffer | null>;
  /** Desktop only: starts the program again, on the installed version. Does not resolve when it works. */
  restart?(): Promise<void>;
}

/** What the page tells the desktop host about unsaved changes, with the question to ask in the user's language. */
export interface UnsavedChangesReport {
  readonly dirty: boolean;
  readonly title: string;
  readonly message: string;
  readonly keep: string;
  readonly discard: string;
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
  /**
   * Desktop only: the host asks before its window closes while the page reports unsaved changes. The web flavour
   * has no such member; the browser's leave-page warning covers closing there.
   */
  setUnsavedChanges?(report: UnsavedChangesReport): Promise<void>;
}
