import {
  createRootRouteWithContext,
  createRoute,
  createRouter,
  Outlet,
  redirect,
  type RouterHistory,
} from '@tanstack/react-router';
import { ApplicationErrorView } from '../session/routing/ApplicationErrorView';
import { requireSignedIn } from '../session/routing/applicationGuard';
import { loadMe } from '../session/routing/loadMe';
import { safeReturnPath } from '../session/routing/safeReturnPath';
import { searchParser } from '../routing/searchRules';
import { forgotSearchSchema, signInSearchSchema, tokenSearchSchema } from '../session/routing/searchSchemas';
import { SessionWatcher } from '../session/routing/SessionWatcher';
import { ForgotPasswordScreen } from '../session/screens/ForgotPasswordScreen';
import { LinkSignInScreen } from '../session/screens/LinkSignInScreen';
import { ResetPasswordScreen } from '../session/screens/ResetPasswordScreen';
import { SignInScreen } from '../session/screens/SignInScreen';
import { VerifyEmailScreen } from '../session/screens/VerifyEmailScreen';
import { NotFoundScreen } from './components/NotFoundScreen';
import { PendingView } from './components/PendingView';
import { StartScreen } from './components/StartScreen';
import type { Services } from './services';

export interface RouterContext {
  readonly services: Services;
}

function RootLayout() {
  return (
    <>
      <SessionWatcher />
      <Outlet />
    </>
  );
}

const rootRoute = createRootRouteWithContext<RouterContext>()({
  component: RootLayout,
  notFoundComponent: NotFoundScreen,
});

/** Every signed-in screen lives under this route: it resumes the session and loads who is signed in. */
const applicationRoute = createRoute({
  getParentRoute: () => rootRoute,
  id: 'application',
  beforeLoad: ({ context, location }) => requireSignedIn(context.services.session, location.href),
  loader: ({ context }) => loadMe(context.services.graphqlClient),
  // Loaded once per visit: not reloaded on navigation, not kept after the area unmounts.
  staleTime: Infinity,
  gcTime: 0,
  shouldReload: false,
  errorComponent: ApplicationErrorView,
  component: Outlet,
});

const startRoute = createRoute({ getParentRoute: () => applicationRoute, path: '/', component: StartScreen });

const signInRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: '/sign-in',
  validateSearch: searchParser(signInSearchSchema),
  beforeLoad: ({ context, search }) => {
    if (context.services.session.getState().status === 'signedIn') {
      throw redirect({ href: safeReturnPath('redirect' in search ? search.redirect : undefined), replace: true });
    }
  },
  component: function SignInRoute() {
    return <SignInScreen {...signInRoute.useSearch()} />;
  },
});

const forgotRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: '/auth/forgot',
  validateSearch: searchParser(forgotSearchSchema),
  component: function ForgotRoute() {
    return <ForgotPasswordScreen {...forgotRoute.useSearch()} />;
  },
});

const verifyRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: '/auth/verify',
  validateSearch: searchParser(tokenSearchSchema),
  component: function VerifyRoute() {
    return <VerifyEmailScreen {...verifyRoute.useSearch()} />;
  },
});

const resetRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: '/auth/reset',
  validateSearch: searchParser(tokenSearchSchema),
  component: function ResetRoute() {
    return <ResetPasswordScreen {...resetRoute.useSearch()} />;
  },
});

const linkRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: '/auth/link',
  validateSearch: searchParser(tokenSearchSchema),
  component: function LinkRoute() {
    return <LinkSignInScreen {...linkRoute.useSearch()} />;
  },
});

/** The entry page's own address (a bookmark or a reload of it) is the home address. */
const entryPageRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: '/index.html',
  beforeLoad: () => {
    throw redirect({ to: '/', replace: true });
  },
});

const routeTree = rootRoute.addChildren([
  applicationRoute.addChildren([startRoute]),
  signInRoute,
  forgotRoute,
  verifyRoute,
  resetRoute,
  linkRoute,
  entryPageRoute,
]);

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
