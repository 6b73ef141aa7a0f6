import { useRouter } from '@tanstack/react-router';
import { useMemo } from 'react';
import { closeIsHeld } from '../guards/closeGuards';
import { cycleTarget, tabAddress } from './tabState';
import { tabStore } from './tabStore';

export interface TabNavigation {
  /** Shows the screen of a path at the address last seen for it. */
  openPath(path: string): void;
  /**
   * Closes the tab of a path unless a close guard holds it; a held tab is shown instead so that its screen can ask.
   * True when the tab closed.
   */
  closePath(path: string): boolean;
  closeActive(): void;
  /** Shows the next (+1) or previous (−1) tab, wrapping around. */
  cycle(direction: 1 | -1): void;
}

/** Moving between and closing the workspace tabs, for the strip, the shortcuts and any screen. */
export function useTabNavigation(): TabNavigation {
  const router = useRouter();
  return useMemo(() => {
    const go = (href: string) => {
      void router.navigate({ href });
    };
    const closePath = (path: string) => {
      const tab = tabStore.getState().tabs.tabs.find((entry) => entry.path === path);
      if (!tab) return false;
      if (closeIsHeld(tab)) {
        go(tabAddress(tab));
        return false;
      }
      const next = tabStore.close(path);
      if (next !== null) go(next);
      return true;
    };
    return {
      openPath(path) {
        const tab = tabStore.getState().tabs.tabs.find((entry) => entry.path === path);
        go(tab ? tabAddress(tab) : path);
      },
      closePath,
      closeActive() {
        const { activePath } = tabStore.getState().tabs;
        if (activePath !== null) closePath(activePath);
      },
      cycle(direction) {
        const target = cycleTarget(tabStore.getState().tabs, direction);
        if (target) go(tabAddress(target));
      },
    };
  }, [router]);
}
