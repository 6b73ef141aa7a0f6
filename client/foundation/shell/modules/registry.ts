import { createContext, useContext } from 'react';
import type { BranchEventHandler } from '../../live/branchEvents';
import type { NotificationRule } from '../../notifications/targetRules';
import type { PaletteCommandContribution, PaletteSearchContribution } from '../../workspace/palette/paletteContribution';
import type { WorkspaceContribution } from './contribution';
import type { RecordParts } from './recordParts';

/** Every module's workspace contribution put together, in the order each list is shown. */
export interface ModuleRegistry extends RecordParts {
  readonly paletteCommands: readonly PaletteCommandContribution[];
  readonly paletteSearches: readonly PaletteSearchContribution[];
  readonly liveHandlers: readonly BranchEventHandler<never>[];
  readonly notificationTargets: Readonly<Record<string, NotificationRule>>;
}

const byOrder = <T extends { readonly order: number }>(items: readonly T[]): T[] =>
  [...items].sort((a, b) => a.order - b.order);

function unique<T>(items: readonly T[], keyOf: (item: T) => string, what: string): readonly T[] {
  const seen = new Set<string>();
  for (const item of items) {
    const key = keyOf(item);
    if (seen.has(key)) throw new Error(`Two modules contribute the ${what} ${key}`);
    seen.add(key);
  }
  return items;
}

/**
 * Puts the modules' contributions together (in module order where no order is given). Two modules claiming the same
 * palette command, record tab, timeline kind or notification kind is a fault of the build, refused here.
 */
export function assembleRegistry(contributions: readonly WorkspaceContribution[]): ModuleRegistry {
  type Lists = Omit<Required<WorkspaceContribution>, 'notificationTargets'>;
  const all = <K extends keyof Lists>(key: K): Lists[K][number][] =>
    contributions.flatMap((contribution): readonly Lists[K][number][] => contribution[key] ?? []);
  const targets: Record<string, NotificationRule> = {};
  for (const contribution of contributions) {
    for (const [kind, rule] of Object.entries(contribution.notificationTargets ?? {})) {
      if (Object.hasOwn(targets, kind)) throw new Error(`Two modules contribute the notification kind ${kind}`);
      targets[kind] = rule;
    }
  }
  return {
    paletteCommands: unique(byOrder(all('paletteCommands')), (command) => command.id, 'palette command'),
    paletteSearches: unique(byOrder(all('paletteSearches')), (search) => search.id, 'palette search'),
    liveHandlers: all('liveHandlers'),
    notificationTargets: targets,
    recordTabs: unique(byOrder(all('recordTabs')), (tab) => tab.id, 'record tab'),
    timelineKinds: unique(byOrder(all('timelineKinds')), (kind) => kind.kind, 'timeline kind'),
  };
}

export const EMPTY_REGISTRY: ModuleRegistry = assembleRegistry([]);

export const ModuleRegistryContext = createContext<ModuleRegistry>(EMPTY_REGISTRY);

/** What the modules add to the workspace, as the app assembled it. */
export function useModuleRegistry(): ModuleRegistry {
  return useContext(ModuleRegistryContext);
}
