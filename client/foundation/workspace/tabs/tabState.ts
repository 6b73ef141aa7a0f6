import type { ModuleId } from '../../shell/modules/modules';
import { MAX_TABS, type Tab, type TabState } from './tab';

// The workspace tabs as plain values: every change takes a state and gives the next one.

export interface TabOpening {
  readonly path: string;
  readonly moduleId: ModuleId;
  /** The full address seen for the path; ignored unless it belongs to the path. */
  readonly href?: string;
}

/** Where the workspace falls back to when the last tab closes. */
export const HOME_TAB: TabOpening = { path: '/', moduleId: 'home' };

/** The path a tab is known by: the same screen with or without a trailing slash is one tab ("/patients/" is "/patients"). */
export function tabPath(path: string): string {
  const trimmed = path.replace(/\/+$/, '');
  return trimmed === '' ? '/' : trimmed;
}

/** An address of a screen with its path in the tab's form: "/patients/?q=ali" is "/patients?q=ali". */
export function tabHref(href: string): string {
  const rest = href.search(/[?#]/);
  return rest < 0 ? tabPath(href) : tabPath(href.slice(0, rest)) + href.slice(rest);
}

/** True when an address is the path itself or the path followed by its search or hash. */
export function hrefBelongsTo(href: string, path: string): boolean {
  return href === path || href.startsWith(`${path}?`) || href.startsWith(`${path}#`);
}

/** The address a tab opens at: the last full address seen for it, else its path. */
export function tabAddress(tab: Pick<Tab, 'path' | 'href'>): string {
  return tab.href ?? tab.path;
}

/** While there are more than the limit, drops the least recently focused tab other than the active one. */
export function trimTabs(tabs: readonly Tab[], activePath: string | null): Tab[] {
  const kept = [...tabs];
  while (kept.length > MAX_TABS) {
    let oldest = -1;
    kept.forEach((tab, index) => {
      if (tab.path === activePath) return;
      if (oldest < 0 || tab.lastFocusedAt < kept[oldest]!.lastFocusedAt) oldest = index;
    });
    if (oldest < 0) break;
    kept.splice(oldest, 1);
  }
  return kept;
}

/** Activates the tab of a path, creating it beside its module's other tabs when there is none. */
export function openTab(state: TabState, opening: TabOpening): TabState {
  const { moduleId } = opening;
  const path = tabPath(opening.path);
  const href = opening.href === undefined ? undefined : tabHref(opening.href);
  const clock = state.clock + 1;
  const address = href !== undefined && hrefBelongsTo(href, path) ? href : undefined;
  const index = state.tabs.findIndex((tab) => tab.path === path);
  if (index >= 0) {
    const tabs = [...state.tabs];
    const current = tabs[index]!;
    tabs[index] = { ...current, ...(address === undefined ? {} : { href: address }), lastFocusedAt: clock };
    return { tabs, activePath: path, clock };
  }
  const created: Tab = { path, moduleId, ...(address === undefined ? {} : { href: address }), lastFocusedAt: clock };
  const lastOfModule = state.tabs.findLastIndex((tab) => tab.moduleId === moduleId);
  const tabs = [...state.tabs];
  tabs.splice(lastOfModule >= 0 ? lastOfModule + 1 : tabs.length, 0, created);
  return { tabs: trimTabs(tabs, path), activePath: path, clock };
}

export interface TabClosing {
  readonly state: TabState;
  /** The address to show next, or null when the screen stays as it is. */
  readonly navigateTo: string | null;
}

/**
 * Removes the tab of a path. Closing the active tab activates its right-hand neighbour, else the one before it,
 * else a home tab, and says where to navigate.
 */
export function closeTab(state: TabState, screenPath: string): TabClosing {
  const path = tabPath(screenPath);
  const index = state.tabs.findIndex((tab) => tab.path === path);
  if (index < 0) return { state, navigateTo: null };
  const tabs = state.tabs.filter((_, position) => position !== index);
  if (state.activePath !== path) return { state: { ...state, tabs }, navigateTo: null };
  const next: TabOpening = tabs[index] ?? tabs[index - 1] ?? HOME_TAB;
  const opened = openTab({ tabs, activePath: null, clock: state.clock }, next);
  const shown = opened.tabs.find((tab) => tab.path === next.path);
  return { state: opened, navigateTo: shown ? tabAddress(shown) : next.path };
}

/** Gives a tab the title its screen chose; the same state when nothing changes. */
export function setTabTitle(state: TabState, screenPath: string, title: string | undefined): TabState {
  const path = tabPath(screenPath);
  const index = state.tabs.findIndex((tab) => tab.path === path);
  if (index < 0 || state.tabs[index]!.title === title) return state;
  const tabs = [...state.tabs];
  const { title: _previous, ...rest } = tabs[index]!;
  tabs[index] = title === undefined ? rest : { ...rest, title };
  return { ...state, tabs };
}

/** No tab is active: the screen shown belongs to none. */
export function deactivateTabs(state: TabState): TabState {
  return state.activePath === null ? state : { ...state, activePath: null };
}

/** The tab one step forward (+1) or back (−1) from the active one, wrapping; null with fewer than two tabs. */
export function cycleTarget(state: TabState, direction: 1 | -1): Tab | null {
  const { tabs } = state;
  if (tabs.length < 2) return null;
  const active = tabs.findIndex((tab) => tab.path === state.activePath);
  if (active < 0) return direction === 1 ? tabs[0]! : tabs[tabs.length - 1]!;
  return tabs[(active + direction + tabs.length) % tabs.length]!;
}
