import type { AnyRoute } from '@tanstack/react-router';
import type { TextsLoader } from '../../i18n/withTexts';
import type { BranchEventHandler } from '../../live/branchEvents';
import type { NotificationRule } from '../../notifications/targetRules';
import type { PaletteCommandContribution, PaletteSearchContribution } from '../../workspace/palette/paletteContribution';
import type { RecordTabContribution, TimelineKindContribution } from './recordParts';

/**
 * What a module adds to the workspace around every screen: palette commands and searches, live-event handlers,
 * where its notifications lead, and its tabs and timeline kinds on a patient's record. Loaded with the shell, not
 * with the sign-in screen.
 */
export interface WorkspaceContribution {
  readonly paletteCommands?: readonly PaletteCommandContribution[];
  readonly paletteSearches?: readonly PaletteSearchContribution[];
  readonly liveHandlers?: readonly BranchEventHandler<never>[];
  /** By the notification's kind of record (its entity type). */
  readonly notificationTargets?: Readonly<Record<string, NotificationRule>>;
  readonly recordTabs?: readonly RecordTabContribution[];
  readonly timelineKinds?: readonly TimelineKindContribution[];
}

/**
 * One module as the app assembles it; each module's `public.ts` exports one. Everything heavier than an address
 * loads on demand: screens and texts with their route, the workspace part with the shell.
 */
export interface ModuleContribution {
  /** The module's id: its entry in the module table, or its folder for a module without screens of its own. */
  readonly id: string;
  /** The module's routes below the signed-in area; the route components load on first use. */
  readonly routes?: (application: AnyRoute) => AnyRoute | readonly AnyRoute[];
  /** The module's texts, for its screens and for any screen that shows its pieces. */
  readonly texts?: TextsLoader;
  readonly workspace?: () => Promise<{ readonly default: WorkspaceContribution }>;
}
