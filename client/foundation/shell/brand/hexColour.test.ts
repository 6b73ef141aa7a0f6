import { describe, expect, it } from 'vitest';
import { parseHex, toHex } from './hexColour';

describe('hex colours', () => {
  it.each([
    ['#abc', '#AABBCC'],
    ['#ABC', '#AABBCC'],
    ['#0f172a', '#0F172A'],
    ['#FfFf00', '#FFFF00'],
    ['#000', '#000000'],
  ])('reads %s as %s', (text, normalised) => {
    const colour = parseHex(text);
    expect(colour).not.toBeNull();
    expect(toHex(colour ?? [0, 0, 0])).toBe(normalised);
  });

  it('reads the channels in order', () => {
    expect(parseHex('#12A4fE')).toEqual([0x12, 0xa4, 0xfe]);
    expect(parseHex('#1aF')).toEqual([0x11, 0xaa, 0xff]);
  });

  it.each([['#GGG'], ['123456'], ['#12345'], ['#1234567'], ['#1234'], [''], [' #123456'], ['#123456 '], ['red'], [null], [undefined], [0x123456]])(
    'refuses %j',
    (value) => {
      expect(parseHex(value)).toBeNull();
    },
  );
});
