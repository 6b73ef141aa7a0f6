import { createMemoryHistory } from '@tanstack/react-router';
import { act, render, screen } from '@testing-library/react';
import { toast } from 'sonner';
import { describe, expect, it } from 'vitest';
import type { Platform } from '../platform/types';
import { App } from './App';
import { createAppRouter } from './router';
import { createServices } from './services';

const platform: Platform = {
  kind: 'web',
  apiUrl: 'https://clinic.example.test/graphql',
  deviceName: 'Corvane web · Chrome · Linux',
  fetch: () => Promise.reject(new TypeError('offline')),
  secureStore: { get: async () => null, set: async () => undefined, delete: async () => undefined },
  updater: { check: async () => null },
  appVersion: async () => '0.1.1',
  openExternal: async () => undefined,
};

function renderAppAt(path: string, locale: 'en' | 'ar' = 'en') {
  const services = createServices({ platform });
  const router = createAppRouter(services, createMemoryHistory({ initialEntries: [path] }));
  return render(<App services={services} router={router} locale={locale} />);
}

describe('application', () => {
  it('shows the start screen at / and sets the page language', async () => {
    renderAppAt('/', 'ar');
    expect(await screen.findByRole('heading', { name: 'هذا الجهاز' })).toBeTruthy();
    expect(document.documentElement.lang).toBe('ar');
    expect(document.documentElement.dir).toBe('rtl');
  });

  it('takes the entry page address to the start screen', async () => {
    renderAppAt('/index.html');
    expect(await screen.findByRole('heading', { name: 'This device' })).toBeTruthy();
  });

  it('answers any other address with the not-found screen', async () => {
    renderAppAt('/patients/123');
    expect(await screen.findByRole('heading', { name: 'Page not found' })).toBeTruthy();
    expect(screen.getByText('Check the address or use the navigation.')).toBeTruthy();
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
