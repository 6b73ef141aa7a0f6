import { resolveApiUrl } from './apiUrl';
import { createDesktopPlatform } from './desktopPlatform';
import { desktopBridgeOf } from './desktopBridge';
import type { Platform } from './types';
import { createWebPlatform } from './webPlatform';

/** Builds the adapter for where the page runs: inside the desktop host when its bridge is present, else the web. */
export function createPlatform(win: Window = window, configuredApiUrl: string | undefined = import.meta.env.VITE_API_URL): Platform {
  const userAgent = win.navigator.userAgent;
  const bridge = desktopBridgeOf(win);
  if (bridge) {
    return createDesktopPlatform(bridge, { apiUrl: resolveApiUrl('desktop', configuredApiUrl, win.location.origin), userAgent });
  }
  return createWebPlatform({
    apiUrl: resolveApiUrl('web', configuredApiUrl, win.location.origin),
    userAgent,
    fetch: win.fetch.bind(win),
    open: (url, target, features) => win.open(url, target, features),
  });
}
