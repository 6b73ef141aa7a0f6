import { render, screen } from '@testing-library/react';
import { toast, Toaster } from 'sonner';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { I18nProvider } from '../../i18n/I18nProvider';
import type { Platform, Updater } from '../../platform/types';
import type { Services } from '../services';
import { ServicesProvider } from '../ServicesProvider';
import { useUpdateOffer } from './useUpdateOffer';

function Shell() {
  useUpdateOffer();
  return <Toaster />;
}

function renderShell(updater: Updater) {
  const services = { platform: { kind: 'desktop', updater } as Platform } as Services;
  return render(
    <ServicesProvider services={services}>
      <I18nProvider locale="en">
        <Shell />
      </I18nProvider>
    </ServicesProvider>,
  );
}

describe('useUpdateOffer', () => {
  afterEach(() => toast.dismiss());

  it('checks when the shell mounts and offers a newer version in a toast', async () => {
    const check = vi.fn(async () => ({ version: '0.2.0', notes: null, install: vi.fn() }));
    renderShell({ check });
    expect(await screen.findByText('Version \u20680.2.0\u2069 is ready to install.')).toBeTruthy();
    expect(screen.getByRole('button', { name: 'Restart to update' })).toBeTruthy();
    expect(check).toHaveBeenCalledTimes(1);
  });

  it.each([
    ['no newer version', async () => null],
    ['a failed check', () => Promise.reject(new Error('command check is not allowed'))],
  ])('shows nothing for %s', async (_name, check) => {
    const log = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const updater = { check: vi.fn(check) };
    renderShell(updater);
    await vi.waitFor(() => expect(updater.check).toHaveBeenCalled());
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(toast.getToasts().filter((shown) => !('dismiss' in shown && shown.dismiss))).toEqual([]);
    log.mockRestore();
  });
});
