import {
  createRootRouteWithContext,
  createRoute,
  createRouter,
  Outlet,
  redirect,
  type RouterHistory,
} from '@tanstack/react-router';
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

/** The entry page's own address (a bookmark or a reload of it) is the home address. */
const entryPageRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: '/index.html',
  beforeLoad: () => {
    throw redirect({ to: '/', replace: true });
  },
});

const routeTree = rootRoute.addChildren([startRoute, entryPageRoute]);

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
