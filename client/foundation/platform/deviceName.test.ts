import { describe, expect, it } from 'vitest';
import { deviceNameFor } from './deviceName';

const UA = {
  edgeWindows:
    'Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Safari/537.36 Edg/120.0',
  chromeLinux: 'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Safari/537.36',
  firefoxMac: 'Mozilla/5.0 (Macintosh; Intel Mac OS X 14.1; rv:121.0) Gecko/20100101 Firefox/121.0',
  safariIphone: 'Mozilla/5.0 (iPhone; CPU iPhone OS 17_1 like Mac OS X) AppleWebKit/605.1.15 Version/17.1 Safari/604.1',
  webkitLinux: 'Mozilla/5.0 (X11; Ubuntu; Linux x86_64) AppleWebKit/605.1.15 (KHTML, like Gecko)',
  other: 'curl/8.5.0',
};

describe('deviceNameFor', () => {
  it.each([
    ['desktop', UA.webkitLinux, 'Corvane desktop · Linux'],
    ['desktop', UA.edgeWindows, 'Corvane desktop · Windows'],
    ['desktop', UA.other, 'Corvane desktop · Unknown OS'],
    ['web', UA.edgeWindows, 'Corvane web · Edge · Windows'],
    ['web', UA.chromeLinux, 'Corvane web · Chrome · Linux'],
    ['web', UA.firefoxMac, 'Corvane web · Firefox · macOS'],
    ['web', UA.safariIphone, 'Corvane web · Safari · macOS'],
    ['web', UA.other, 'Corvane web · Browser · Unknown OS'],
  ] as const)('%s on %s is %s', (kind, userAgent, expected) => {
    expect(deviceNameFor(kind, userAgent)).toBe(expected);
  });

  it('separates the parts with a middle dot between single spaces', () => {
    expect(deviceNameFor('web', UA.chromeLinux).split(' \u00b7 ')).toEqual(['Corvane web', 'Chrome', 'Linux']);
  });
});
