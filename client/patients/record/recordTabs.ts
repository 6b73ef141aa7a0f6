import type { RecordTabId } from '../../foundation/shell/modules/recordParts';

// The record's tabs come from the modules, each with its permission rule and place (`offeredTabs`); here they share
// the strip.

export type { RecordTabId } from '../../foundation/shell/modules/recordParts';

/** The strip holds at most this many tabs; the rest go to "More". */
export const MAX_STRIP_TABS = 7;

export interface TabStrip {
  readonly active: RecordTabId;
  readonly shown: readonly RecordTabId[];
  readonly more: readonly RecordTabId[];
}

/**
 * The open tab (the requested one when offered, else the first offered) and the split between the strip and "More":
 * pinned tabs always show, the remaining places go to the first other tabs, and an open tab that would sit in the
 * menu takes the place of the last non-pinned tab shown.
 */
export function tabStrip(
  offered: readonly RecordTabId[],
  requested: string | undefined,
  pinnedIds: ReadonlySet<RecordTabId>,
): TabStrip {
  const active = offered.find((id) => id === requested) ?? offered[0] ?? 'overview';
  if (offered.length <= MAX_STRIP_TABS) return { active, shown: offered, more: [] };
  const pinned = offered.filter((id) => pinnedIds.has(id));
  const others = offered.filter((id) => !pinnedIds.has(id)).slice(0, Math.max(0, MAX_STRIP_TABS - pinned.length));
  if (!pinned.includes(active) && !others.includes(active)) others.splice(others.length - 1, 1, active);
  const chosen = new Set<RecordTabId>([...pinned, ...others]);
  return { active, shown: offered.filter((id) => chosen.has(id)), more: offered.filter((id) => !chosen.has(id)) };
}
