import { createRootRouteWithContext, Outlet } from '@tanstack/react-router';
import { SessionWatcher } from '../../foundation/session/routing/SessionWatcher';
import { NotFoundScreen } from '../../foundation/app/components/NotFoundScreen';
import type { StartServices } from '../../foundation/app/startServices';

export interface RouterContext {
  readonly services: StartServices;
}

declare module '@tanstack/react-router' {
  interface StaticDataRouteOption {
    /** The screen fills the content area edge to edge, without its padding. */
    fullBleed?: boolean;
  }
}

function RootLayout() {
  return (
    <>
      <SessionWatcher />
      <Outlet />
    </>
  );
}

export const rootRoute = createRootRouteWithContext<RouterContext>()({
  component: RootLayout,
  notFoundComponent: NotFoundScreen,
});
