import type { ExternalToast } from 'sonner';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { currentCatalogues } from '../../i18n/catalogues';
import { createTranslator } from '../../i18n/translator';
import type { UpdateOffer, UpdateProgress } from '../../platform/types';
import { offerUpdate, type UpdateToasts } from './offerUpdate';

const t = createTranslator('en', currentCatalogues());
const strip = (text: string) => text.replace(/[\u2068\u2069]/g, '');

interface Shown {
  readonly kind: 'plain' | 'error';
  readonly text: string;
  readonly options: ExternalToast;
}

function toastsDouble() {
  const shown: Shown[] = [];
  const toasts = Object.assign(
    (text: string, options: ExternalToast = {}) => shown.push({ kind: 'plain', text: strip(text), options }),
    { error: (text: string, options: ExternalToast = {}) => shown.push({ kind: 'error', text: strip(text), options }) },
  ) as UpdateToasts;
  const last = () => shown[shown.length - 1]!;
  // Uses the action of a toast (the latest one unless told), as a click that lands before the toast is replaced would.
  const click = (toast: Shown = last()) => {
    const action = toast.options.action as unknown as { onClick: (event: { preventDefault(): void }) => void };
    action.onClick({ preventDefault: () => undefined });
  };
  return { shown, toasts, last, click };
}

// An offer whose installation the test drives: it reports progress and ends when told.
function offerDouble() {
  let report: (progress: UpdateProgress) => void = () => undefined;
  let finish: (error?: Error) => void = () => undefined;
  const install = vi.fn(
    (onProgress: (progress: UpdateProgress) => void) =>
      new Promise<void>((resolve, reject) => {
        report = onProgress;
        finish = (error) => (error ? reject(error) : resolve());
      }),
  );
  const offer: UpdateOffer = { version: '0.2.0', notes: null, install };
  return { offer, install, report: (progress: UpdateProgress) => report(progress), finish: (error?: Error) => finish(error) };
}

const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

afterEach(() => vi.restoreAllMocks());

describe('update offer', () => {
  it('offers the version in a toast that stays until used', () => {
    const { shown, toasts } = toastsDouble();
    offerUpdate(offerDouble().offer, { check: async () => null, restart: vi.fn() }, t, toasts);
    expect(shown).toHaveLength(1);
    expect(shown[0]!.text).toBe('Version 0.2.0 is ready to install.');
    expect(shown[0]!.options).toMatchObject({ id: 'app-update', duration: Infinity, action: { label: 'Restart to update' } });
  });

  it('shows the download, percent by whole percent, ignores clicks meanwhile and restarts when installed', async () => {
    const { shown, toasts, click } = toastsDouble();
    const host = offerDouble();
    const restart = vi.fn(() => new Promise<void>(() => undefined));
    offerUpdate(host.offer, { check: async () => null, restart }, t, toasts);
    click();
    click(shown[0]);
    expect(host.install).toHaveBeenCalledTimes(1);

    const progress: [number, number | null][] = [[0, null], [5000, null], [0, 1000], [4, 1000], [6, 1000], [9, 1000], [10, 1000], [1200, 1000]];
    for (const [downloadedBytes, totalBytes] of progress) host.report({ downloadedBytes, totalBytes });
    const texts = shown.slice(1).map(({ text }) => text);
    expect(texts).toEqual(['Downloading update…', 'Downloading update… 0%', 'Downloading update… 1%', 'Downloading update… 100%']);
    for (const { options } of shown.slice(1)) {
      expect(options).toMatchObject({ id: 'app-update', duration: Infinity, dismissible: false });
    }

    click(shown[0]);
    expect(host.install).toHaveBeenCalledTimes(1);
    host.finish();
    await settle();
    expect(restart).toHaveBeenCalledTimes(1);
  });

  it('says so when the installation fails and lets it be tried again', async () => {
    const log = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const { toasts, last, click } = toastsDouble();
    const host = offerDouble();
    const restart = vi.fn(async () => undefined);
    offerUpdate(host.offer, { check: async () => null, restart }, t, toasts);
    click();
    const failure = new Error('the update signature does not match the downloaded file');
    host.finish(failure);
    await settle();
    expect(last()).toMatchObject({
      kind: 'error',
      text: 'The update could not be installed. Try again later.',
      options: { id: 'app-update', duration: 10_000, dismissible: true },
    });
    expect(log).toHaveBeenCalledWith('Installing the update failed', failure);
    expect(restart).not.toHaveBeenCalled();

    click();
    expect(host.install).toHaveBeenCalledTimes(2);
    host.finish();
    await settle();
    expect(restart).toHaveBeenCalledTimes(1);
  });

  it('asks for a restart by hand when restarting fails', async () => {
    const log = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const { toasts, last, click } = toastsDouble();
    const host = offerDouble();
    const refusal = new Error('could not start the program again');
    offerUpdate(host.offer, { check: async () => null, restart: () => Promise.reject(refusal) }, t, toasts);
    click();
    host.finish();
    await settle();
    expect(last()).toMatchObject({
      kind: 'plain',
      text: 'Restart Corvane to finish updating.',
      options: { id: 'app-update', duration: Infinity, dismissible: true },
    });
    expect(log).toHaveBeenCalledWith('Restarting after the update failed', refusal);
  });
});
