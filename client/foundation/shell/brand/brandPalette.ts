import type { ResolvedTheme } from '../../locale/preferences/preferences';
import { contrastRatio, mix } from './contrast';
import { parseHex, toHex, type Rgb } from './hexColour';

/** The clinic's brand colours as the server sends them: hex text, either of them possibly missing. */
export interface BrandColours {
  readonly brandColor?: string | null;
  readonly brandTextColor?: string | null;
}

/** The accent colours of one theme, each as upper-case "#RRGGBB". */
export interface BrandPalette {
  readonly accent: string;
  readonly accentHover: string;
  readonly onAccent: string;
  readonly accentTint: string;
  readonly accentText: string;
}

const WHITE: Rgb = [255, 255, 255];
const BLACK: Rgb = [0, 0, 0];
const DARK_INK: Rgb = [0x0f, 0x17, 0x2a];

/** The least contrast of text against its background. */
const READABLE = 4.5;
/** Colours are pushed towards a target in twentieths. */
const STEPS = 20;
const HOVER_SHARE = 0.15;

interface ThemeSurfaces {
  readonly card: Rgb;
  readonly page: Rgb;
  /** How far the tint moves from the card colour towards the accent. */
  readonly tintShare: number;
  /** Where accent text goes to stand out from the card, the page and the tint. */
  readonly textTowards: Rgb;
}

const SURFACES: Record<ResolvedTheme, ThemeSurfaces> = {
  light: { card: WHITE, page: [0xf3, 0xf5, 0xf9], tintShare: 0.12, textTowards: BLACK },
  dark: { card: [0x1c, 0x1c, 0x1c], page: [0x12, 0x12, 0x12], tintShare: 0.22, textTowards: WHITE },
};

/** Whichever of the two contrasts better with the background; a tie goes to the first. */
function betterOf(first: Rgb, second: Rgb, background: Rgb): Rgb {
  return contrastRatio(second, background) > contrastRatio(first, background) ? second : first;
}

/** The colour itself, else the first twentieth of the way towards the target that passes; null when none does. */
function firstPassing(colour: Rgb, target: Rgb, passes: (candidate: Rgb) => boolean): Rgb | null {
  for (let step = 0; step <= STEPS; step += 1) {
    const candidate = mix(colour, target, step / STEPS);
    if (passes(candidate)) return candidate;
  }
  return null;
}

/**
 * The accent colours the clinic's brand colours give in a theme, each readable where the style sheets use it:
 * on-accent text on the accent, accent text on cards, the page and the tint. Null when the brand colour is missing
 * or not hex, when a given text colour is not hex, or when the contrast cannot be reached: the defaults apply then.
 */
export function brandPalette({ brandColor, brandTextColor }: BrandColours, theme: ResolvedTheme): BrandPalette | null {
  const brand = parseHex(brandColor);
  if (brand === null) return null;
  const givenText = brandTextColor === undefined || brandTextColor === null || brandTextColor === '' ? undefined : parseHex(brandTextColor);
  if (givenText === null) return null;

  const onAccent = givenText ?? betterOf(WHITE, DARK_INK, brand);
  const push = betterOf(WHITE, BLACK, onAccent);
  const accent = firstPassing(brand, push, (candidate) => contrastRatio(candidate, onAccent) >= READABLE);
  if (accent === null) return null;

  const { card, page, tintShare, textTowards } = SURFACES[theme];
  const accentTint = mix(card, accent, tintShare);
  const accentText = firstPassing(accent, textTowards, (candidate) =>
    [card, page, accentTint].every((surface) => contrastRatio(candidate, surface) >= READABLE),
  );
  if (accentText === null) return null;

  return {
    accent: toHex(accent),
    accentHover: toHex(mix(accent, push, HOVER_SHARE)),
    onAccent: toHex(onAccent),
    accentTint: toHex(accentTint),
    accentText: toHex(accentText),
  };
}
