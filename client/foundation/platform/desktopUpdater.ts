import type { DesktopBridge } from './desktopBridge';
import type { UpdateOffer, UpdateProgress, Updater } from './types';

type HostInvoke = (command: string, args?: Record<string, unknown>) => Promise<unknown>;

interface HostOffer {
  readonly rid: number;
  readonly version: string;
  readonly body: string | null;
}

function readHostOffer(value: unknown): HostOffer | null {
  if (value === null) return null;
  if (typeof value === 'object') {
    const { rid, version, body } = value as { rid?: unknown; version?: unknown; body?: unknown };
    if (typeof rid === 'number' && typeof version === 'string') {
      return { rid, version, body: typeof body === 'string' ? body : null };
    }
  }
  throw new Error('The host answered the update check with a malformed offer');
}

/** Download events as the host sends them on the progress channel, turned into running totals. */
export function progressTracker(onProgress: (progress: UpdateProgress) => void): (message: unknown) => void {
  let downloadedBytes = 0;
  let totalBytes: number | null = null;
  return (message) => {
    if (typeof message !== 'object' || message === null) return;
    const { event, data } = message as { event?: unknown; data?: { contentLength?: unknown; chunkLength?: unknown } };
    if (event === 'Started') {
      totalBytes = typeof data?.contentLength === 'number' ? data.contentLength : null;
      downloadedBytes = 0;
      onProgress({ downloadedBytes, totalBytes });
    } else if (event === 'Progress' && typeof data?.chunkLength === 'number') {
      downloadedBytes += data.chunkLength;
      onProgress({ downloadedBytes, totalBytes });
    }
  };
}

/** The host's updater: `check` offers a newer version with its handle; `install` reports progress on a channel. */
export function createDesktopUpdater(bridge: DesktopBridge, invoke: HostInvoke): Updater {
  const offerFor = ({ rid, version, body }: HostOffer): UpdateOffer => ({
    version,
    notes: body,
    async install(onProgress) {
      const channel = bridge.channel(progressTracker(onProgress));
      await invoke('download_and_install', { rid, channel: channel.id });
      await invoke('close', { rid }).catch(() => undefined);
    },
  });
  return {
    async check() {
      const offer = readHostOffer(await invoke('check'));
      return offer ? offerFor(offer) : null;
    },
    async restart() {
      await invoke('restart');
    },
  };
}
