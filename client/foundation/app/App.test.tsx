import { createMemoryHistory } from '@tanstack/react-router';
import { act, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { toast } from 'sonner';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { Platform } from '../platform/types';
import { App } from './App';
import { createAppRouter } from './router';
import { createServices } from './services';

const ME = {
  companyId: 'c1',
  user: { id: 'u1', name: 'Owner', username: 'owner', email: null, isOwner: true, hideAnalytics: false },
  company: {
    id: 'c1',
    name: 'Demo clinic',
    loginName: 'demo',
    currency: 'USD',
    timeZone: 'Asia/Amman',
    brandColor: null,
    brandTextColor: null,
  },
  group: { id: 'g1', name: 'Owners', hideDashboardDates: false },
  permissions: [],
  branches: [],
  previewGroup: null,
  analyticsVisible: true,
  messagingAvailable: false,
};

/** A service that knows one stored session: it refreshes it, answers who is signed in and accepts a logout. */
function answer(operationName: unknown): unknown {
  switch (operationName) {
    case 'RefreshSession':
      return { data: { refreshSession: { accessToken: 'access', refreshToken: 'refresh-2', expiresIn: 900 } } };
    case 'Me':
      return { data: { me: ME } };
    case 'Logout':
      return { data: { logout: true } };
    default:
      return { errors: [{ message: 'unknown', extensions: { code: 'INTERNAL' } }] };
  }
}

function platformWith(storedToken: string | null, online = true): Platform {
  const store = new Map<string, string>(storedToken === null ? [] : [['refresh_token', storedToken]]);
  return {
    kind: 'web',
    apiUrl: 'https://clinic.example.test/graphql',
    deviceName: 'Corvane web · Chrome · Linux',
    fetch: async (_url, init) => {
      if (!online) throw new TypeError('offline');
      const { operationName } = JSON.parse(String(init?.body)) as { operationName?: unknown };
      return new Response(JSON.stringify(answer(operationName)), { headers: { 'content-type': 'application/json' } });
    },
    secureStore: {
      get: async (key) => store.get(key) ?? null,
      set: async (key, value) => void store.set(key, value),
      delete: async (key) => void store.delete(key),
    },
    updater: { check: async () => null },
    appVersion: async () => '0.1.1',
    openExternal: async () => undefined,
  };
}

function renderAppAt(path: string, locale: 'en' | 'ar' = 'en', platform = platformWith('refresh-1')) {
  const services = createServices({ platform });
  const router = createAppRouter(services, createMemoryHistory({ initialEntries: [path] }));
  render(<App services={services} router={router} locale={locale} />);
  return { services, router };
}

afterEach(() => localStorage.clear());

describe('application', () => {
  it('shows the home screen at / and sets the page language', async () => {
    renderAppAt('/', 'ar');
    expect(await screen.findByRole('heading', { name: 'هذا الجهاز' })).toBeTruthy();
    expect(document.documentElement.lang).toBe('ar');
    expect(document.documentElement.dir).toBe('rtl');
  });

  it('takes the entry page address to the home screen', async () => {
    renderAppAt('/index.html');
    expect(await screen.findByRole('heading', { name: 'This device' })).toBeTruthy();
  });

  it('answers any other address with the not-found screen', async () => {
    renderAppAt('/patients/123/no/such/screen');
    expect(await screen.findByRole('heading', { name: 'Page not found' })).toBeTruthy();
    expect(screen.getByText('Check the address or use the navigation.')).toBeTruthy();
  });

  it('sends a visitor without a session to sign in, keeping the address asked for', async () => {
    const { router } = renderAppAt('/?tab=x', 'en', platformWith(null));
    await vi.waitFor(() => expect(router.state.location.pathname).toBe('/sign-in'));
    expect(router.state.location.search).toEqual({ redirect: '/?tab=x' });
  });

  it('shows the unreachable screen when the stored session cannot be checked', async () => {
    renderAppAt('/', 'en', platformWith('refresh-1', false));
    expect(await screen.findByRole('heading', { name: 'Can’t reach Corvane' })).toBeTruthy();
  });

  it('signs out from the account menu to the sign-in screen and forgets the saved tabs', async () => {
    localStorage.setItem('corvane.tabs.c1.u1', '{}');
    localStorage.setItem('corvane.lastCompanyLogin', 'demo');
    const { router, services } = renderAppAt('/');
    await userEvent.click(await screen.findByRole('button', { name: '\u2068Owner\u2069, account menu' }));
    await userEvent.click(await screen.findByRole('menuitem', { name: 'Sign out' }));
    await vi.waitFor(() => expect(router.state.location.pathname).toBe('/sign-in'));
    expect(router.state.location.search).toEqual({ reason: 'signedOut' });
    expect(services.session.getState()).toEqual({ status: 'signedOut', reason: 'signedOut' });
    expect(localStorage.getItem('corvane.tabs.c1.u1')).toBeNull();
    expect(localStorage.getItem('corvane.lastCompanyLogin')).toBe('demo');
  });

  it('labels the close button of every toast', async () => {
    renderAppAt('/');
    await screen.findByRole('heading', { name: 'This device' });
    act(() => {
      toast('Saved');
    });
    expect(await screen.findByRole('button', { name: 'Dismiss notification' })).toBeTruthy();
  });
});
