import { useCallback, useEffect, useRef, useState, type FocusEvent, type KeyboardEvent } from 'react';
import type { Direction } from '../../i18n/languages';
import type { Tab } from './tab';
import type { TabNavigation } from './useTabNavigation';

export interface RovingTabs {
  /** The one tab in the page's tab order: the focused one, else the active one, else the first. */
  readonly tabStop: string | null;
  readonly register: (path: string) => (element: HTMLElement | null) => void;
  readonly onTabFocus: (path: string) => void;
  readonly onTabKeyDown: (event: KeyboardEvent, path: string) => void;
  readonly onStripBlur: (event: FocusEvent) => void;
}

/**
 * Focus inside the tab strip: arrows move it (mirrored in right-to-left pages), Home and End go to the ends, Delete
 * closes the focused tab and hands the focus to its right-hand neighbour, else its left one. The active tab is
 * scrolled into view.
 */
export function useRovingTabs(
  tabs: readonly Tab[],
  activePath: string | null,
  dir: Direction,
  navigation: Pick<TabNavigation, 'closePath'>,
): RovingTabs {
  const [focusedPath, setFocusedPath] = useState<string | null>(null);
  const elements = useRef(new Map<string, HTMLElement>());
  const has = (path: string | null) => path !== null && tabs.some((tab) => tab.path === path);
  const tabStop = has(focusedPath) ? focusedPath : has(activePath) ? activePath : (tabs[0]?.path ?? null);

  useEffect(() => {
    if (activePath !== null) elements.current.get(activePath)?.scrollIntoView?.({ block: 'nearest', inline: 'nearest' });
  }, [activePath]);

  const register = useCallback(
    (path: string) => (element: HTMLElement | null) => {
      if (element) elements.current.set(path, element);
      else elements.current.delete(path);
    },
    [],
  );

  const focusTab = (path: string) => {
    setFocusedPath(path);
    elements.current.get(path)?.focus();
  };

  const onTabKeyDown = (event: KeyboardEvent, path: string) => {
    const index = tabs.findIndex((tab) => tab.path === path);
    if (index < 0) return;
    const forward = dir === 'rtl' ? 'ArrowLeft' : 'ArrowRight';
    const backward = dir === 'rtl' ? 'ArrowRight' : 'ArrowLeft';
    let target: Tab | undefined;
    switch (event.key) {
      case forward:
        target = tabs[(index + 1) % tabs.length];
        break;
      case backward:
        target = tabs[(index - 1 + tabs.length) % tabs.length];
        break;
      case 'Home':
        target = tabs[0];
        break;
      case 'End':
        target = tabs.at(-1);
        break;
      case 'Delete': {
        event.preventDefault();
        const neighbour = tabs[index + 1] ?? tabs[index - 1];
        if (navigation.closePath(path) && neighbour) focusTab(neighbour.path);
        return;
      }
      default:
        return;
    }
    event.preventDefault();
    if (target) focusTab(target.path);
  };

  const onStripBlur = (event: FocusEvent) => {
    if (!event.currentTarget.contains(event.relatedTarget as Node | null)) setFocusedPath(null);
  };

  return { tabStop, register, onTabFocus: setFocusedPath, onTabKeyDown, onStripBlur };
}
