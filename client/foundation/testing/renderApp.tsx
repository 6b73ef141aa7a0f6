import { createMemoryHistory } from '@tanstack/react-router';
import { render } from '@testing-library/react';
import { App, createAppRouter } from '../../app/testing/loadedApp';
import { createServices } from '../app/services';
import type { Language } from '../i18n/languages';
import { FakeWebSocket } from '../live/testing/fakeWebSocket';
import type { Platform } from '../platform/types';
import type { Me } from '../session/routing/loadMe';
import { fakeMe } from './fakeMe';

export interface FakeClinicOptions {
  /** The refresh token stored on the device; null for none. */
  readonly storedToken?: string | null;
  /** False makes every request fail as if the network were down. */
  readonly online?: boolean;
  /** Who the service says is signed in. */
  readonly me?: Me;
  /** What the update check finds; no update by default. */
  readonly updater?: Platform['updater'];
}

/** A clinic service that knows one stored session: it refreshes it, answers who is signed in and accepts a logout. */
function answer(operationName: unknown, me: Me): unknown {
  switch (operationName) {
    case 'RefreshSession':
      return { data: { refreshSession: { accessToken: 'access', refreshToken: 'refresh-2', expiresIn: 900 } } };
    case 'Me':
      return { data: { me } };
    case 'Logout':
      return { data: { logout: true } };
    default:
      return { errors: [{ message: 'unknown', extensions: { code: 'INTERNAL' } }] };
  }
}

/** A web platform whose requests reach the fake clinic service above. */
export function fakeClinicPlatform({
  storedToken = 'refresh-1',
  online = true,
  me = fakeMe(),
  updater = { check: async () => null },
}: FakeClinicOptions = {}): Platform {
  const store = new Map<string, string>(storedToken === null ? [] : [['refresh_token', storedToken]]);
  return {
    kind: 'web',
    apiUrl: 'https://clinic.example.test/graphql',
    deviceName: 'Corvane web · Chrome · Linux',
    fetch: async (_url, init) => {
      if (!online) throw new TypeError('offline');
      const { operationName } = JSON.parse(String(init?.body)) as { operationName?: unknown };
      return new Response(JSON.stringify(answer(operationName, me)), { headers: { 'content-type': 'application/json' } });
    },
    secureStore: {
      get: async (key) => store.get(key) ?? null,
      set: async (key, value) => void store.set(key, value),
      delete: async (key) => void store.delete(key),
    },
    updater,
    appVersion: async () => '0.1.1',
    openExternal: async () => undefined,
  };
}

/** The whole application at an address, against the fake clinic service; its live-events sockets never connect. */
export function renderAppAt(path: string, locale: Language = 'en', options: FakeClinicOptions = {}) {
  const services = createServices({ platform: fakeClinicPlatform(options), webSocket: FakeWebSocket });
  const router = createAppRouter(services, createMemoryHistory({ initialEntries: [path] }));
  render(<App services={services} router={router} locale={locale} />);
  return { services, router };
}
