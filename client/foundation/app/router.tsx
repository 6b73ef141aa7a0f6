import { createRootRouteWithContext, createRoute, createRouter, Outlet, type RouterHistory } from '@tanstack/react-router';
import { NotFoundScreen } from './components/NotFoundScreen';
import { PendingView } from './components/PendingView';
import { StartScreen } from './components/StartScreen';
import type { Services } from './services';

export interface RouterContext {
  readonly services: Services;
}

const rootRoute = createRootRouteWithContext<RouterContext>()({
  component: Outlet,
  notFoundComponent: NotFoundScreen,
});

const startRoute = createRoute({ getParentRoute: () => rootRoute, path: '/', component: StartScreen });

const routeTree = rootRoute.addChildren([startRoute]);

/** A screen still loading after 300 ms shows the pending view, then keeps it for at least 500 ms. */
export function createAppRouter(services: Services, history?: RouterHistory) {
  return createRouter({
    routeTree,
    ...(history ? { history } : {}),
    context: { services },
    defaultPendingMs: 300,
    defaultPendingMinMs: 500,
    defaultPendingComponent: PendingView,
  });
}

declare module '@tanstack/react-router' {
  interface Register {
    router: ReturnType<typeof createAppRouter>;
  }
}
