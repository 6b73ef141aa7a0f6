import { describe, expect, it, vi } from 'vitest';
import { PREFERENCES_KEY } from './preferences';
import { createPreferenceStore, type ColorSchemeQuery, type PreferenceStorage } from './preferenceStore';

function memoryStorage(initial: string | null = null): PreferenceStorage & { readonly writes: string[] } {
  let stored = initial;
  const writes: string[] = [];
  return {
    writes,
    getItem: (key) => (key === PREFERENCES_KEY ? stored : null),
    setItem: (key, value) => {
      if (key === PREFERENCES_KEY) stored = value;
      writes.push(value);
    },
  };
}

/** The operating system's dark-mode setting, switchable by the test. */
function systemScheme(dark: boolean) {
  const listeners = new Set<() => void>();
  const query: ColorSchemeQuery & { matches: boolean; set(dark: boolean): void; readonly listeners: Set<() => void> } = {
    matches: dark,
    listeners,
    addEventListener: (_type: string, listener: unknown) => listeners.add(listener as () => void),
    removeEventListener: (_type: string, listener: unknown) => listeners.delete(listener as () => void),
    set(next) {
      this.matches = next;
      for (const listener of [...listeners]) listener();
    },
  };
  return query;
}

describe('preference store', () => {
  it('starts from the stored record and rewrites the whole record when either value changes', () => {
    const storage = memoryStorage('{"theme":"dark","locale":"fr"}');
    const store = createPreferenceStore({ storage, fallbackLocale: 'ar', colorScheme: null });
    expect(store.getState()).toEqual({ theme: 'dark', locale: 'ar', resolvedTheme: 'dark' });

    store.setLocale('en');
    store.setTheme('system');
    expect(storage.writes).toEqual(['{"theme":"dark","locale":"en"}', '{"theme":"system","locale":"en"}']);
    expect(store.getState()).toEqual({ theme: 'system', locale: 'en', resolvedTheme: 'light' });
  });

  it('writes and tells listeners nothing when a value is set to what it already is', () => {
    const storage = memoryStorage();
    const store = createPreferenceStore({ storage, fallbackLocale: 'en', colorScheme: null });
    const listener = vi.fn();
    store.subscribe(listener);
    store.setLocale('en');
    store.setTheme('system');
    expect(storage.writes).toEqual([]);
    expect(listener).not.toHaveBeenCalled();
  });

  it('ignores a store that refuses to read or write, and keeps the change for the page', () => {
    const broken: PreferenceStorage = {
      getItem: () => {
        throw new DOMException('denied', 'SecurityError');
      },
      setItem: () => {
        throw new DOMException('full', 'QuotaExceededError');
      },
    };
    const store = createPreferenceStore({ storage: broken, fallbackLocale: 'ar', colorScheme: null });
    expect(store.getState().locale).toBe('ar');
    const listener = vi.fn();
    store.subscribe(listener);
    store.setTheme('dark');
    expect(store.getState()).toMatchObject({ theme: 'dark', resolvedTheme: 'dark' });
    expect(listener).toHaveBeenCalledTimes(1);
  });

  it('follows the system dark-mode setting live while the theme is "system", and only then', () => {
    const scheme = systemScheme(false);
    const store = createPreferenceStore({ storage: memoryStorage(), fallbackLocale: 'en', colorScheme: scheme });
    const listener = vi.fn();
    const stop = store.subscribe(listener);

    scheme.set(true);
    expect(store.getState().resolvedTheme).toBe('dark');
    expect(listener).toHaveBeenCalledTimes(1);

    store.setTheme('light');
    listener.mockClear();
    scheme.set(false);
    scheme.set(true);
    expect(store.getState().resolvedTheme).toBe('light');
    expect(listener).not.toHaveBeenCalled();

    stop();
    expect(scheme.listeners.size).toBe(0);
  });

  it('picks up a system change made while nobody listened', () => {
    const scheme = systemScheme(false);
    const store = createPreferenceStore({ storage: memoryStorage(), fallbackLocale: 'en', colorScheme: scheme });
    scheme.matches = true;
    store.subscribe(() => undefined);
    expect(store.getState().resolvedTheme).toBe('dark');
  });
});
