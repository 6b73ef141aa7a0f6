import { createRoute, lazyRouteComponent } from '@tanstack/react-router';
import { ApplicationErrorView } from '../../foundation/session/routing/ApplicationErrorView';
import { requireSignedIn } from '../../foundation/session/routing/applicationGuard';
import { loadMe } from '../../foundation/session/routing/loadMe';
import { loadModuleRegistry } from '../modules';
import { rootRoute } from './rootRoute';

/**
 * Every signed-in screen lives under this route: it resumes the session, loads who is signed in and what the modules
 * add to the workspace, and draws the shell. The shell's code loads only here, never for the sign-in screens.
 */
export const applicationRoute = createRoute({
  getParentRoute: () => rootRoute,
  id: 'application',
  beforeLoad: ({ context, location }) => requireSignedIn(context.services.session, location.href),
  loader: async ({ context }) => {
    const [me, registry] = await Promise.all([loadMe(context.services.graphqlClient), loadModuleRegistry()]);
    return { me, registry };
  },
  // Loaded once per visit: not reloaded on navigation, not kept after the area unmounts.
  staleTime: Infinity,
  gcTime: 0,
  shouldReload: false,
  errorComponent: ApplicationErrorView,
  component: lazyRouteComponent(() => import('./ApplicationShell'), 'ApplicationShell'),
});
