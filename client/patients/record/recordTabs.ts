import { hasAnyOf, type Granted } from '../../foundation/shell/access/accessLevel';
import type { PermissionName } from '../../src/gql/contract';
import { timelineKindsFor } from './timeline/timelineKinds';

export type RecordTabId =
  | 'overview' | 'chart' | 'operations' | 'appointments' | 'encounters' | 'clinical' | 'medical' | 'perio' | 'notes'
  | 'xrays' | 'prescriptions' | 'forms' | 'invoices' | 'quotations' | 'payments' | 'labOrders' | 'files' | 'timeline'
  | 'communications' | 'links' | 'family' | 'logs' | 'tasks' | 'recalls';

interface RecordTab {
  readonly id: RecordTabId;
  /** Any of these permissions offers the tab; `always` needs none; `timeline` needs a timeline kind. */
  readonly anyOf: readonly PermissionName[] | 'always' | 'timeline';
  /** Only the listed permissions count, not their created-only counterparts. */
  readonly exact?: boolean;
  readonly pinned?: boolean;
}

// In the order the strip shows them.
const RECORD_TABS: readonly RecordTab[] = [
  { id: 'overview', anyOf: 'always', pinned: true },
  { id: 'chart', anyOf: ['VIEW_CONDITIONS'] },
  { id: 'operations', anyOf: ['VIEW_PATIENTS_HISTORY'] },
  { id: 'appointments', anyOf: ['VIEW_APPOINTMENTS', 'VIEW_CREATED_APPOINTMENTS', 'VIEW_ADMIN_APPOINTMENTS'], pinned: true },
  // Someone who sees only the clinical records they created gets encounters on the timeline, not this tab.
  { id: 'encounters', anyOf: ['VIEW_PATIENTS_CLINICAL', 'VIEW_CLINICAL'], exact: true },
  { id: 'clinical', anyOf: ['VIEW_PATIENTS_CLINICAL', 'VIEW_CLINICAL'] },
  { id: 'medical', anyOf: ['VIEW_PATIENTS_MEDICAL', 'VIEW_MEDICAL'] },
  { id: 'perio', anyOf: ['VIEW_CONDITIONS'] },
  { id: 'notes', anyOf: ['VIEW_PATIENTS_HISTORY', 'VIEW_TIMELINE_NOTE'] },
  { id: 'xrays', anyOf: ['VIEW_PATIENTS_XRAYS'] },
  { id: 'prescriptions', anyOf: ['VIEW_PATIENTS_CLINICAL', 'VIEW_CLINICAL', 'VIEW_TIMELINE_PRESCRIPTION'] },
  { id: 'forms', anyOf: ['VIEW_FREE_FORMS'] },
  { id: 'invoices', anyOf: ['VIEW_PATIENTS_INVOICE'], pinned: true },
  { id: 'quotations', anyOf: ['VIEW_PATIENTS_QUOTATION'] },
  { id: 'payments', anyOf: ['VIEW_PATIENTS_PAYMENTS'], pinned: true },
  { id: 'labOrders', anyOf: ['VIEW_LAB'] },
  { id: 'files', anyOf: ['VIEW_PATIENTS_FILES', 'VIEW_FILES'] },
  { id: 'timeline', anyOf: 'timeline' },
  { id: 'communications', anyOf: ['VIEW_SMS', 'VIEW_ADMIN_SMS'] },
  { id: 'links', anyOf: ['VIEW_PATIENTS_DETAILS'] },
  { id: 'family', anyOf: 'always' },
  { id: 'logs', anyOf: ['VIEW_PATIENTS_DETAILS_LOGS'] },
  { id: 'tasks', anyOf: 'always' },
  { id: 'recalls', anyOf: ['VIEW_PATIENTS_REMINDER'] },
];

const PINNED: ReadonlySet<RecordTabId> = new Set(RECORD_TABS.filter((tab) => tab.pinned).map((tab) => tab.id));

/** The strip holds at most this many tabs; the rest go to "More". */
export const MAX_STRIP_TABS = 7;

function offers(tab: RecordTab, granted: Granted): boolean {
  if (tab.anyOf === 'always') return true;
  if (tab.anyOf === 'timeline') return timelineKindsFor(granted).length > 0;
  if (tab.exact) return tab.anyOf.some((name) => granted.has(name));
  return hasAnyOf(granted, tab.anyOf);
}

/** The tabs the user may open, in strip order. */
export function offeredTabs(granted: Granted): RecordTabId[] {
  return RECORD_TABS.filter((tab) => offers(tab, granted)).map((tab) => tab.id);
}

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
export function tabStrip(offered: readonly RecordTabId[], requested: string | undefined): TabStrip {
  const active = offered.find((id) => id === requested) ?? offered[0] ?? 'overview';
  if (offered.length <= MAX_STRIP_TABS) return { active, shown: offered, more: [] };
  const pinned = offered.filter((id) => PINNED.has(id));
  const others = offered.filter((id) => !PINNED.has(id)).slice(0, Math.max(0, MAX_STRIP_TABS - pinned.length));
  if (!pinned.includes(active) && !others.includes(active)) others.splice(others.length - 1, 1, active);
  const chosen = new Set<RecordTabId>([...pinned, ...others]);
  return { active, shown: offered.filter((id) => chosen.has(id)), more: offered.filter((id) => !chosen.has(id)) };
}
