import { createRoute } from '@tanstack/react-router';
import { ApplicationErrorView } from '../../session/routing/ApplicationErrorView';
import { requireSignedIn } from '../../session/routing/applicationGuard';
import { loadMe } from '../../session/routing/loadMe';
import { ShellProvider } from '../../shell/context/ShellProvider';
import { ShellLayout } from '../../shell/layout/ShellLayout';
import { rootRoute } from './rootRoute';

function ApplicationShell() {
  const me = applicationRoute.useLoaderData();
  return (
    <ShellProvider me={me}>
      <ShellLayout />
    </ShellProvider>
  );
}

/** Every signed-in screen lives under this route: it resumes the session, loads who is signed in and draws the shell. */
export const applicationRoute = createRoute({
  getParentRoute: () => rootRoute,
  id: 'application',
  beforeLoad: ({ context, location }) => requireSignedIn(context.services.session, location.href),
  loader: ({ context }) => loadMe(context.services.graphqlClient),
  // Loaded once per visit: not reloaded on navigation, not kept after the area unmounts.
  staleTime: Infinity,
  gcTime: 0,
  shouldReload: false,
  errorComponent: ApplicationErrorView,
  component: ApplicationShell,
});
