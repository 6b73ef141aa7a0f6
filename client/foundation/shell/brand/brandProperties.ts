import type { BrandPalette } from './brandPalette';

/** The style sheet's accent tokens, by the palette colour that replaces their default. */
const PROPERTIES: Record<keyof BrandPalette, string> = {
  accent: '--accent',
  accentHover: '--accent-hover',
  onAccent: '--on-accent',
  accentTint: '--accent-tint',
  accentText: '--accent-text',
};

const entries = Object.entries(PROPERTIES) as [keyof BrandPalette, string][];

/** Puts the palette on the element as inline custom properties, ahead of the style sheet's defaults. */
export function applyBrandPalette(element: HTMLElement, palette: BrandPalette): void {
  for (const [colour, property] of entries) element.style.setProperty(property, palette[colour]);
}

/** Takes the palette off again, so the style sheet's defaults apply. */
export function removeBrandPalette(element: HTMLElement): void {
  for (const [, property] of entries) element.style.removeProperty(property);
}
