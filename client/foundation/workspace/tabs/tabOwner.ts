import type { ModuleDefinition } from '../../shell/modules/modules';

/**
 * The visible module that owns a path for the tab strip: "/" owns only "/", any other module its path and everything
 * below it; the longest module path wins. Undefined when no visible module owns the path.
 */
export function tabOwner(path: string, visibleModules: readonly ModuleDefinition[]): ModuleDefinition | undefined {
  let owner: ModuleDefinition | undefined;
  for (const module of visibleModules) {
    const owns = module.path === '/' ? path === '/' : path === module.path || path.startsWith(`${module.path}/`);
    if (owns && (owner === undefined || module.path.length > owner.path.length)) owner = module;
  }
  return owner;
}
