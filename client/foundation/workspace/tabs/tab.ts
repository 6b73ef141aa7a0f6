import type { ModuleId } from '../../shell/modules/modules';

/** One open screen in the workspace strip. */
export interface Tab {
  /** The screen's location path, without search or hash. */
  readonly path: string;
  /** The module whose path owns the screen. */
  readonly moduleId: ModuleId;
  /** The full address last seen for this path: the path itself or the path followed by "?" or "#". */
  readonly href?: string;
  /** A title the screen gave itself, such as a patient's name. */
  readonly title?: string;
  /** When the tab last had the focus, on the tab clock. */
  readonly lastFocusedAt: number;
}

export interface TabState {
  readonly tabs: readonly Tab[];
  readonly activePath: string | null;
  /** Moves on by one on every open. */
  readonly clock: number;
}

export const EMPTY_TAB_STATE: TabState = { tabs: [], activePath: null, clock: 0 };

/** At most this many screens stay open. */
export const MAX_TABS = 12;
