import { TABS_KEY_PREFIX } from '../../session/routing/leaving';

// Where a clinic user's tabs and recent patients are kept on this device. A store that cannot be read or written is
// ignored: the tabs then live as long as the page.

export function tabsKey(companyId: string, userId: string): string {
  return `${TABS_KEY_PREFIX}${companyId}.${userId}`;
}

export function recentPatientsKey(companyId: string, userId: string): string {
  return `${tabsKey(companyId, userId)}.recentPatients`;
}

/** The page's local store, or null where it cannot even be reached. */
export function pageStorage(): Storage | null {
  try {
    return window.localStorage;
  } catch {
    return null;
  }
}

export function readStored(storage: Storage | null, key: string): string | null {
  try {
    return storage?.getItem(key) ?? null;
  } catch {
    return null;
  }
}

export function writeStored(storage: Storage | null, key: string, text: string): void {
  try {
    storage?.setItem(key, text);
  } catch {
    // Not saved: the tabs still hold until the page closes.
  }
}
