import { createRoute, type AnyRoute } from '@tanstack/react-router';
import type { ModuleId } from '../modules/modules';
import { comingSoon, comingSoonModule, moduleScreens } from './ModuleScreens';

// The shapes of a module's routes: its area behind the module's access check, and screens this version does not
// have yet, which say so.

/** A module's own route at its address: its access check around the screens below it. */
export function moduleArea<TParent extends AnyRoute, TPath extends string>(parent: TParent, path: TPath, moduleId: ModuleId) {
  return createRoute({ getParentRoute: () => parent, path, component: moduleScreens(moduleId) });
}

/** A screen of a module at a path below the parent route, not part of this version yet. */
export function upcoming<TParent extends AnyRoute, TPath extends string>(parent: TParent, path: TPath, moduleId: ModuleId) {
  return createRoute({ getParentRoute: () => parent, path, component: comingSoon(moduleId) });
}

/** A module of one screen, not part of this version yet, behind its access check. */
export function upcomingModule<TParent extends AnyRoute, TPath extends string>(parent: TParent, path: TPath, moduleId: ModuleId) {
  return createRoute({ getParentRoute: () => parent, path, component: comingSoonModule(moduleId) });
}
