import type { TimelineKind } from '../../../src/gql/graphql';
import { hasAnyOf, type Granted } from '../access/accessLevel';
import type { PermissionName } from '../../../src/gql/contract';

// The patient record's tabs and timeline kinds come from the modules, each with its permission rule and its place.

/** A tab of the record, by the id its module gave it. */
export type RecordTabId = string;

/** A tab of the patient record that a module adds. */
export interface RecordTabContribution {
  readonly id: RecordTabId;
  /** Where the tab sits in the strip: lower comes first. */
  readonly order: number;
  /** Any of these permissions offers the tab; `always` needs none; `timeline` needs a timeline kind. */
  readonly anyOf: readonly PermissionName[] | 'always' | 'timeline';
  /** Only the listed permissions count, not their created-only counterparts. */
  readonly exact?: boolean;
  /** Always shown in the strip, never moved to "More". */
  readonly pinned?: boolean;
}

/** A kind of entry on the patient's timeline that a module adds. */
export interface TimelineKindContribution {
  readonly kind: TimelineKind;
  /** Where the kind sits among the others: lower comes first. */
  readonly order: number;
  /** Any of these permissions shows the kind. */
  readonly anyOf: readonly PermissionName[];
}

/** The tabs and timeline kinds the modules contribute, each list in its order. */
export interface RecordParts {
  readonly recordTabs: readonly RecordTabContribution[];
  readonly timelineKinds: readonly TimelineKindContribution[];
}

/** The timeline kinds the user may see, in order. */
export function timelineKindsFor(granted: Granted, kinds: readonly TimelineKindContribution[]): TimelineKind[] {
  return kinds.filter(({ anyOf }) => hasAnyOf(granted, anyOf)).map(({ kind }) => kind);
}

function offers(tab: RecordTabContribution, granted: Granted, parts: RecordParts): boolean {
  if (tab.anyOf === 'always') return true;
  if (tab.anyOf === 'timeline') return timelineKindsFor(granted, parts.timelineKinds).length > 0;
  if (tab.exact) return tab.anyOf.some((name) => granted.has(name));
  return hasAnyOf(granted, tab.anyOf);
}

/** The tabs the user may open, in strip order. */
export function offeredTabs(granted: Granted, parts: RecordParts): RecordTabId[] {
  return parts.recordTabs.filter((tab) => offers(tab, granted, parts)).map((tab) => tab.id);
}

/** The tabs that always keep their place in the strip. */
export function pinnedTabs(parts: RecordParts): ReadonlySet<RecordTabId> {
  return new Set(parts.recordTabs.filter((tab) => tab.pinned === true).map((tab) => tab.id));
}
