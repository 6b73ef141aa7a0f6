import { describe, expect, it, vi } from 'vitest';
import type { DesktopBridge } from './desktopBridge';
import { createDesktopUpdater } from './desktopUpdater';
import type { UpdateProgress } from './types';

function hostDouble(answers: Record<string, (args: Record<string, unknown>) => unknown>) {
  let deliver: (message: unknown) => void = () => undefined;
  const bridge: DesktopBridge = {
    protocol: 1,
    invoke: async () => undefined,
    channel: (onMessage) => {
      deliver = onMessage;
      return { id: 7, close: () => undefined };
    },
  };
  const invoke = vi.fn(async (command: string, args: Record<string, unknown> = {}) => {
    const answer = answers[command];
    if (!answer) throw new Error(`command ${command} is not allowed`);
    return answer(args);
  });
  return { updater: createDesktopUpdater(bridge, invoke), invoke, send: (message: unknown) => deliver(message) };
}

const hostOffer = { rid: 3, currentVersion: '0.1.1', version: '0.2.0', date: null, body: 'Faster lists', rawJson: {} };

describe('desktop updater', () => {
  it.each([
    [null, null],
    [hostOffer, { version: '0.2.0', notes: 'Faster lists' }],
    [{ ...hostOffer, body: null }, { version: '0.2.0', notes: null }],
  ])('reads the check answer %j', async (answer, expected) => {
    const offer = await hostDouble({ check: () => answer }).updater.check();
    expect(offer === null ? null : { version: offer.version, notes: offer.notes }).toEqual(expected);
  });

  it('refuses an answer without a handle', async () => {
    await expect(hostDouble({ check: () => ({ version: '0.2.0' }) }).updater.check()).rejects.toThrow('malformed offer');
  });

  it.each([
    ['a known size', { contentLength: 1000 }, 1000],
    ['an unknown size', {}, null],
  ])('installs on the progress channel with %s, then releases the handle', async (_name, started, total) => {
    const progress: UpdateProgress[] = [];
    const host = hostDouble({
      check: () => hostOffer,
      download_and_install: () => {
        host.send({ event: 'Started', data: started });
        host.send({ event: 'Progress', data: { chunkLength: 400 } });
        host.send({ event: 'Progress', data: { chunkLength: 600 } });
        host.send({ event: 'Finished' });
        return null;
      },
      close: () => Promise.reject(new Error('gone')),
    });
    const offer = await host.updater.check();
    await offer!.install((report) => progress.push(report));
    expect(progress).toEqual([
      { downloadedBytes: 0, totalBytes: total },
      { downloadedBytes: 400, totalBytes: total },
      { downloadedBytes: 1000, totalBytes: total },
    ]);
    expect(host.invoke.mock.calls.slice(1)).toEqual([
      ['download_and_install', { rid: 3, channel: 7 }],
      ['close', { rid: 3 }],
    ]);
  });

  it('passes an installation failure on and keeps the handle', async () => {
    const host = hostDouble({ check: () => hostOffer, download_and_install: () => Promise.reject(new Error('the update server answered 404 Not Found')) });
    const offer = await host.updater.check();
    await expect(offer!.install(() => undefined)).rejects.toThrow('404');
    expect(host.invoke.mock.calls.map(([command]) => command)).toEqual(['check', 'download_and_install']);
  });

  it('restarts through the process command', async () => {
    const host = hostDouble({ restart: () => new Promise(() => undefined) });
    void host.updater.restart!();
    expect(host.invoke).toHaveBeenCalledWith('restart');
  });
});
