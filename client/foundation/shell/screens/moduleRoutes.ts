import { createRoute, lazyRouteComponent, type AnyRoute } from '@tanstack/react-router';
import type { ModuleId } from '../modules/modules';

// The shapes of a module's routes: its area behind the module's access check, and screens this version does not
// have yet, which say so. The route tree is built when the page starts, sign-in included, so the screens themselves
// (the access check, the module table, the cards) load with the first signed-in screen that shows them.

type ScreensModule = typeof import('./ModuleScreens');

function lazyScreen(pick: (screens: ScreensModule) => () => React.ReactNode) {
  return lazyRouteComponent(async () => ({ default: pick(await import('./ModuleScreens')) }));
}

/** A module's own route at its address: its access check around the screens below it. */
export function moduleArea<TParent extends AnyRoute, TPath extends string>(parent: TParent, path: TPath, moduleId: ModuleId) {
  return createRoute({ getParentRoute: () => parent, path, component: lazyScreen((screens) => screens.moduleScreens(moduleId)) });
}

/** A screen of a module at a path below the parent route, not part of this version yet. */
export function upcoming<TParent extends AnyRoute, TPath extends string>(parent: TParent, path: TPath, moduleId: ModuleId) {
  return createRoute({ getParentRoute: () => parent, path, component: lazyScreen((screens) => screens.comingSoon(moduleId)) });
}

/** A module of one screen, not part of this version yet, behind its access check. */
export function upcomingModule<TParent extends AnyRoute, TPath extends string>(parent: TParent, path: TPath, moduleId: ModuleId) {
  return createRoute({ getParentRoute: () => parent, path, component: lazyScreen((screens) => screens.comingSoonModule(moduleId)) });
}
