import { describe, expect, it } from 'vitest';
import type { ResolvedTheme } from '../../locale/preferences/preferences';
import { brandPalette, type BrandColours } from './brandPalette';
import { contrastRatio } from './contrast';
import { parseHex, type Rgb } from './hexColour';

const rgb = (hex: string): Rgb => {
  const colour = parseHex(hex);
  if (colour === null) throw new Error(`not a colour: ${hex}`);
  return colour;
};

const SURFACES: Record<ResolvedTheme, { card: Rgb; page: Rgb }> = {
  light: { card: rgb('#FFFFFF'), page: rgb('#F3F5F9') },
  dark: { card: rgb('#1C1C1C'), page: rgb('#121212') },
};

describe('brand palette', () => {
  it.each<[string, BrandColours, ResolvedTheme, [string, string, string, string, string]]>([
    // Yellow already contrasts with dark ink, so it stays the accent; only its text form darkens, eleven twentieths.
    ['yellow, light', { brandColor: '#FFFF00' }, 'light', ['#FFFF00', '#FFFF26', '#0F172A', '#FFFFE0', '#737300']],
    ['yellow, dark', { brandColor: '#ffff00', brandTextColor: null }, 'dark', ['#FFFF00', '#FFFF26', '#0F172A', '#4E4E16', '#FFFF00']],
    ['short hex', { brandColor: '#3A9' }, 'light', ['#33AA99', '#52B7A8', '#0F172A', '#E7F5F3', '#24776B']],
    ['dark brand, light', { brandColor: '#0B1F3A' }, 'light', ['#0B1F3A', '#091A31', '#FFFFFF', '#E2E4E7', '#0B1F3A']],
    ['dark brand, dark', { brandColor: '#0B1F3A' }, 'dark', ['#0B1F3A', '#091A31', '#FFFFFF', '#181D23', '#858F9D']],
    // White text on orange needs the accent darkened two twentieths (from the brand colour, not step on step).
    ['given text colour', { brandColor: '#FF8800', brandTextColor: '#fff' }, 'light', ['#B35F00', '#985100', '#FFFFFF', '#F6ECE0', '#A15600']],
    ['empty text colour', { brandColor: '#FF8800', brandTextColor: '' }, 'light', ['#FF8800', '#FF9A26', '#0F172A', '#FFF1E0', '#A65800']],
    ['the default blue', { brandColor: '#2F6FE8' }, 'dark', ['#2F6FE8', '#285EC5', '#FFFFFF', '#202E49', '#6D9AEF']],
  ])('%s', (_case, colours, theme, [accent, accentHover, onAccent, accentTint, accentText]) => {
    expect(brandPalette(colours, theme)).toEqual({ accent, accentHover, onAccent, accentTint, accentText });
  });

  it.each([
    // The two colours closest to the point where white and dark ink contrast equally with them: white wins only
    // when it contrasts at least as well.
    ['#E23A55', '#FFFFFF'],
    ['#ED1379', '#0F172A'],
    ['#7B7B7B', '#FFFFFF'],
    ['#7C7C7C', '#0F172A'],
  ])('text on %s is %s', (brandColor, onAccent) => {
    expect(brandPalette({ brandColor }, 'light')?.onAccent).toBe(onAccent);
  });

  it.each<[BrandColours]>([
    [{ brandColor: '#GGG' }],
    [{ brandColor: '123456' }],
    [{ brandColor: '#12345' }],
    [{ brandColor: '' }],
    [{ brandColor: null }],
    [{}],
    [{ brandColor: 'red', brandTextColor: '#FFFFFF' }],
    [{ brandColor: '#123456', brandTextColor: 'white' }],
    [{ brandColor: '#123456', brandTextColor: '#FFFFF' }],
  ])('gives no palette for %j', (colours) => {
    expect(brandPalette(colours, 'light')).toBeNull();
    expect(brandPalette(colours, 'dark')).toBeNull();
  });

  it('keeps every pair readable across the colour space, in both themes', () => {
    const levels = [0x00, 0x33, 0x55, 0x77, 0x99, 0xbb, 0xdd, 0xff].map((level) => level.toString(16).padStart(2, '0'));
    for (const theme of ['light', 'dark'] as const) {
      const { card, page } = SURFACES[theme];
      for (const red of levels)
        for (const green of levels)
          for (const blue of levels)
            for (const brandTextColor of [null, '#FFFFFF', '#000000', '#888888']) {
              const brandColor = `#${red}${green}${blue}`;
              const palette = brandPalette({ brandColor, brandTextColor }, theme);
              const where = `${brandColor} / ${brandTextColor ?? 'derived'} (${theme})`;
              expect(palette, where).not.toBeNull();
              if (palette === null) continue;
              expect(contrastRatio(rgb(palette.onAccent), rgb(palette.accent)), where).toBeGreaterThanOrEqual(4.5);
              for (const surface of [card, page, rgb(palette.accentTint)]) {
                expect(contrastRatio(rgb(palette.accentText), surface), where).toBeGreaterThanOrEqual(4.5);
              }
            }
    }
  });
});
