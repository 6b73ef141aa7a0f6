import type { ModuleDefinition } from '../../shell/modules/modules';
import { EMPTY_TAB_STATE, type Tab, type TabState } from './tab';
import { hrefBelongsTo, tabHref, tabPath, trimTabs } from './tabState';
import { tabOwner } from './tabOwner';

// Reading the tabs saved for a clinic and user. A record is taken whole or not at all.

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

const isFiniteNumber = (value: unknown): value is number => typeof value === 'number' && Number.isFinite(value);

const isOptionalString = (value: unknown) => value === undefined || typeof value === 'string';

interface SavedTab {
  readonly path: string;
  readonly href?: string;
  readonly title?: string;
  readonly lastFocusedAt: number;
}

function savedTab(value: unknown): SavedTab | null {
  if (!isRecord(value)) return null;
  const { href, title, lastFocusedAt } = value;
  if (typeof value.path !== 'string' || !isFiniteNumber(lastFocusedAt)) return null;
  if (!isOptionalString(href) || !isOptionalString(title)) return null;
  const path = tabPath(value.path);
  return {
    path,
    lastFocusedAt,
    ...(typeof href === 'string' && hrefBelongsTo(tabHref(href), path) ? { href: tabHref(href) } : {}),
    ...(typeof title === 'string' ? { title } : {}),
  };
}

/**
 * The tab state a saved text gives for the modules the user can see now: empty when the text is missing, unreadable
 * or holds one invalid tab; tabs of modules no longer visible and repeated paths are dropped, the rest grouped by
 * module in order of first appearance and trimmed.
 */
export function readSavedTabs(text: string | null, visibleModules: readonly ModuleDefinition[]): TabState {
  if (text === null) return EMPTY_TAB_STATE;
  let record: unknown;
  try {
    record = JSON.parse(text);
  } catch {
    return EMPTY_TAB_STATE;
  }
  if (!isRecord(record) || !Array.isArray(record.tabs) || !isFiniteNumber(record.clock)) return EMPTY_TAB_STATE;
  if (record.activePath !== null && typeof record.activePath !== 'string') return EMPTY_TAB_STATE;
  const activePath = record.activePath === null ? null : tabPath(record.activePath);
  const saved = record.tabs.map(savedTab);
  if (saved.some((tab) => tab === null)) return EMPTY_TAB_STATE;

  const groups = new Map<string, Tab[]>();
  const seen = new Set<string>();
  for (const tab of saved as SavedTab[]) {
    const owner = tabOwner(tab.path, visibleModules);
    if (!owner || seen.has(tab.path)) continue;
    seen.add(tab.path);
    const group = groups.get(owner.id) ?? [];
    group.push({ ...tab, moduleId: owner.id });
    groups.set(owner.id, group);
  }
  const kept = trimTabs([...groups.values()].flat(), activePath);
  const clock = Math.max(record.clock, ...(saved as SavedTab[]).map((tab) => tab.lastFocusedAt));
  return {
    tabs: kept,
    activePath: kept.some((tab) => tab.path === activePath) ? activePath : null,
    clock,
  };
}

/** The text a tab state is saved as. */
export function savedTabsText({ tabs, activePath, clock }: TabState): string {
  return JSON.stringify({ tabs, activePath, clock });
}
