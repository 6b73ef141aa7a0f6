import type { PlatformKind } from './types';

const SEPARATOR = ' \u00b7 ';

export function operatingSystemOf(userAgent: string): string {
  if (userAgent.includes('Windows')) return 'Windows';
  if (userAgent.includes('Macintosh') || userAgent.includes('Mac OS X')) return 'macOS';
  if (userAgent.includes('Linux')) return 'Linux';
  return 'Unknown OS';
}

export function browserOf(userAgent: string): string {
  if (userAgent.includes('Edg/')) return 'Edge';
  if (userAgent.includes('Chrome')) return 'Chrome';
  if (userAgent.includes('Firefox')) return 'Firefox';
  if (userAgent.includes('Safari')) return 'Safari';
  return 'Browser';
}

/** The name the server lists this device under after a sign-in. */
export function deviceNameFor(kind: PlatformKind, userAgent: string): string {
  const os = operatingSystemOf(userAgent);
  if (kind === 'desktop') return ['Corvane desktop', os].join(SEPARATOR);
  return ['Corvane web', browserOf(userAgent), os].join(SEPARATOR);
}
