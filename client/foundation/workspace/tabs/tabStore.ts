import { EMPTY_TAB_STATE, type TabState } from './tab';
import { withActivePatient, type RecentPatient } from './recentPatients';
import { closeTab, deactivateTabs, openTab, setTabTitle, type TabOpening } from './tabState';

// The page's one tab store: the open tabs and the recent patients they gave, with listeners for React.

export interface WorkspaceState {
  readonly tabs: TabState;
  readonly recentPatients: readonly RecentPatient[];
}

const EMPTY: WorkspaceState = { tabs: EMPTY_TAB_STATE, recentPatients: [] };

export interface TabStore {
  getState(): WorkspaceState;
  subscribe(listener: () => void): () => void;
  open(opening: TabOpening): void;
  /** Closes a tab; returns the address to show next, or null when the screen stays. */
  close(path: string): string | null;
  setTitle(path: string, title: string | undefined): void;
  deactivate(): void;
  restore(tabs: TabState, recentPatients: readonly RecentPatient[]): void;
  reset(): void;
}

export function createTabStore(): TabStore {
  let state = EMPTY;
  const listeners = new Set<() => void>();

  const publish = (next: WorkspaceState) => {
    if (next === state) return;
    state = next;
    for (const listener of [...listeners]) listener();
  };
  const change = (tabs: TabState) => {
    if (tabs === state.tabs) return;
    publish({ tabs, recentPatients: withActivePatient(state.recentPatients, tabs) });
  };

  return {
    getState: () => state,
    subscribe(listener) {
      listeners.add(listener);
      return () => {
        listeners.delete(listener);
      };
    },
    open: (opening) => change(openTab(state.tabs, opening)),
    close(path) {
      const { state: tabs, navigateTo } = closeTab(state.tabs, path);
      change(tabs);
      return navigateTo;
    },
    setTitle: (path, title) => change(setTabTitle(state.tabs, path, title)),
    deactivate: () => change(deactivateTabs(state.tabs)),
    restore: (tabs, recentPatients) => publish({ tabs, recentPatients: withActivePatient(recentPatients, tabs) }),
    reset: () => publish(EMPTY),
  };
}

/** The tabs of this page. */
export const tabStore = createTabStore();
