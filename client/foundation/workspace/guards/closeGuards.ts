import type { Tab } from '../tabs/tab';

// Screens that must not lose what the user typed register a guard here. Before a tab closes every guard is asked;
// a guard that answers true keeps the tab open (the tab is shown so that the screen can ask its question).

export type CloseGuard = (tab: Tab) => boolean;

const guards = new Set<CloseGuard>();

/** Adds a guard; returns the function that removes it again. */
export function addCloseGuard(guard: CloseGuard): () => void {
  guards.add(guard);
  return () => {
    guards.delete(guard);
  };
}

/** True when some guard holds the tab open. Every guard is asked, so each screen can react. */
export function closeIsHeld(tab: Tab): boolean {
  let held = false;
  for (const guard of [...guards]) held = guard(tab) || held;
  return held;
}
