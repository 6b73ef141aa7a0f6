import { directionOf, type Language } from '../../i18n/languages';
import type { ResolvedTheme } from './preferences';

export interface DocumentLook {
  readonly locale: Language;
  readonly theme: ResolvedTheme;
}

export type FrameScheduler = (callback: () => void) => void;

/** The latest theme switch per root: only the latest one's frames end the marker. */
const switches = new WeakMap<HTMLElement, object>();

const nextFrame: FrameScheduler = (callback) => {
  requestAnimationFrame(() => callback());
};

/**
 * Puts the language, its direction and the theme on the root element. When the theme actually changes, the root
 * carries `data-theme-switching` for two animation frames, so that style sheets can keep transitions from animating
 * the switch.
 */
export function applyDocumentLook(root: HTMLElement, { locale, theme }: DocumentLook, schedule: FrameScheduler = nextFrame): void {
  root.lang = locale;
  root.dir = directionOf(locale);
  const previous = root.dataset['theme'];
  root.dataset['theme'] = theme;
  if (previous === undefined || previous === theme) return;
  const thisSwitch = {};
  switches.set(root, thisSwitch);
  root.dataset['themeSwitching'] = '';
  schedule(() => {
    schedule(() => {
      if (switches.get(root) === thisSwitch) delete root.dataset['themeSwitching'];
    });
  });
}
