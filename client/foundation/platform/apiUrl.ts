import type { PlatformKind } from './types';

/** The local development service the desktop talks to when the build names no endpoint. */
export const DESKTOP_DEVELOPMENT_API_URL = 'http://127.0.0.1:4000/graphql';

/** The GraphQL endpoint: the build-time address, else the local service (desktop) or the page's own origin (web). */
export function resolveApiUrl(kind: PlatformKind, configured: string | undefined, pageOrigin: string): string {
  const address = configured?.trim() ?? '';
  if (address !== '') return address;
  return kind === 'desktop' ? DESKTOP_DEVELOPMENT_API_URL : `${pageOrigin}/graphql`;
}

/** The web-socket form of the endpoint: https becomes wss, anything else ws. */
export function webSocketUrlOf(apiUrl: string): string {
  const url = new URL(apiUrl);
  url.protocol = url.protocol === 'https:' ? 'wss:' : 'ws:';
  return url.toString();
}
