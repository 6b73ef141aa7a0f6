import { render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { I18nProvider } from '../../i18n/I18nProvider';
import type { Language } from '../../i18n/languages';
import type { Platform } from '../../platform/types';
import type { Services } from '../services';
import { ServicesProvider } from '../ServicesProvider';
import { HomeScreen } from './HomeScreen';

function platformDouble(overrides: Partial<Platform>): Platform {
  return {
    kind: 'web',
    apiUrl: 'https://clinic.example.test/graphql',
    deviceName: 'Corvane web · Chrome · Linux',
    fetch: vi.fn(),
    secureStore: { get: vi.fn(), set: vi.fn(), delete: vi.fn() },
    updater: { check: async () => null },
    appVersion: async () => '0.1.1',
    openExternal: vi.fn(),
    ...overrides,
  };
}

function renderHome(platform: Platform, locale: Language = 'en') {
  const services = { platform } as Services;
  return render(
    <ServicesProvider services={services}>
      <I18nProvider locale={locale}>
        <HomeScreen />
      </I18nProvider>
    </ServicesProvider>,
  );
}

describe('home screen', () => {
  afterEach(() => localStorage.clear());

  it('shows the web app with its version and that it is up to date', async () => {
    renderHome(platformDouble({}));
    expect(screen.getByRole('heading', { name: 'This device' })).toBeTruthy();
    expect(screen.getByText('Web app')).toBeTruthy();
    expect(await screen.findByText('Version \u20680.1.1\u2069')).toBeTruthy();
    expect(await screen.findByText('Up to date')).toBeTruthy();
  });

  it('shows the desktop app and an offered update', async () => {
    renderHome(
      platformDouble({ kind: 'desktop', appVersion: async () => '0.1.1', updater: { check: async () => ({ version: '0.2.0', notes: null, install: async () => undefined }) } }),
    );
    expect(screen.getByText('Desktop app')).toBeTruthy();
    expect(await screen.findByText('Update \u20680.2.0\u2069 available')).toBeTruthy();
  });

  it('shows neither line when the update check fails', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const check = vi.fn(() => Promise.reject(new Error('command update_check is not allowed')));
    renderHome(platformDouble({ kind: 'desktop', updater: { check } }), 'ar');
    expect(await screen.findByText('الإصدار \u20680.1.1\u2069')).toBeTruthy();
    await vi.waitFor(() => expect(check).toHaveBeenCalled());
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(screen.queryByText('محدَّث')).toBeNull();
    expect(screen.getByText('تطبيق سطح المكتب')).toBeTruthy();
  });
});
