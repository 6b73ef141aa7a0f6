import { createRouter, type RouterHistory } from '@tanstack/react-router';
import { parseSearchParams, stringifySearchParams } from '../foundation/routing/searchEncoding';
import { PendingView } from '../foundation/app/components/PendingView';
import { applicationRoute } from './routes/applicationRoute';
import { moduleRoutes } from './routes/moduleRoutes';
import { publicRoutes } from './routes/publicRoutes';
import { rootRoute } from './routes/rootRoute';
import type { StartServices } from '../foundation/app/startServices';

const routeTree = rootRoute.addChildren([applicationRoute.addChildren([...moduleRoutes]), ...publicRoutes]);

/** A screen still loading after 300 ms shows the pending view, then keeps it for at least 500 ms. */
export function createAppRouter(services: StartServices, history?: RouterHistory) {
  return createRouter({
    routeTree,
    ...(history ? { history } : {}),
    context: { services },
    parseSearch: parseSearchParams,
    stringifySearch: stringifySearchParams,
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
