import type { PlatformKind } from '../../platform/types';

export type LinkClick = Pick<MouseEvent, 'button' | 'defaultPrevented' | 'metaKey' | 'ctrlKey' | 'shiftKey' | 'altKey'>;

/**
 * Whether a click on an in-app link becomes a navigation inside the app. On the desktop every primary click nobody
 * handled does, whatever modifiers are held, so that the host never hands an address of the app to the system
 * browser; in a browser a modifier leaves the click to the browser (a new browser tab, for example).
 */
export function followsInApp(click: LinkClick, platform: PlatformKind): boolean {
  if (click.button !== 0 || click.defaultPrevented) return false;
  if (platform === 'desktop') return true;
  return !(click.metaKey || click.ctrlKey || click.shiftKey || click.altKey);
}
