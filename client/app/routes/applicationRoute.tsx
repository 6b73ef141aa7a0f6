import { createRoute, lazyRouteComponent } from '@tanstack/react-router';
import { addModuleTexts } from '../../foundation/i18n/catalogues';
import { ApplicationErrorView } from '../../foundation/session/routing/ApplicationErrorView';
import { requireSignedIn } from '../../foundation/session/routing/applicationGuard';
import { loadModuleRegistry } from '../modules';
import { rootRoute } from './rootRoute';

/**
 * Every signed-in screen lives under this route: it resumes the session, builds the GraphQL client and the live
 * events, loads who is signed in, what the modules add to the workspace and the shell's texts, and draws the shell.
 * The code of all of these loads only here, never for the sign-in screens.
 */
export const applicationRoute = createRoute({
  getParentRoute: () => rootRoute,
  id: 'application',
  beforeLoad: ({ context, location }) => requireSignedIn(context.services.session, location.href),
  loader: async ({ context }) => {
    const signedIn = async () => {
      const [services, { loadMe }] = await Promise.all([
        context.services.signedIn.load(),
        import('../../foundation/session/routing/loadMe'),
      ]);
      return { services, me: await loadMe(services.graphqlClient) };
    };
    const texts = async () => addModuleTexts((await import('../../foundation/app/signedInTexts')).default);
    const [{ services, me }, registry] = await Promise.all([signedIn(), loadModuleRegistry(), texts()]);
    return { me, registry, services };
  },
  // Loaded once per visit: not reloaded on navigation, not kept after the area unmounts.
  staleTime: Infinity,
  gcTime: 0,
  shouldReload: false,
  errorComponent: ApplicationErrorView,
  component: lazyRouteComponent(() => import('./ApplicationShell'), 'ApplicationShell'),
});
