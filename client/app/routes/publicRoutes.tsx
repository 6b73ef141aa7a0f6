import { createRoute, redirect } from '@tanstack/react-router';
import { safeReturnPath } from '../../foundation/session/routing/safeReturnPath';
import { forgotSearchSchema, signInSearchSchema, tokenSearchSchema } from '../../foundation/session/routing/searchSchemas';
import { ForgotPasswordScreen } from '../../foundation/session/screens/ForgotPasswordScreen';
import { LinkSignInScreen } from '../../foundation/session/screens/LinkSignInScreen';
import { ResetPasswordScreen } from '../../foundation/session/screens/ResetPasswordScreen';
import { SignInScreen } from '../../foundation/session/screens/SignInScreen';
import { VerifyEmailScreen } from '../../foundation/session/screens/VerifyEmailScreen';
import { searchParser } from '../../foundation/routing/searchRules';
import { rootRoute } from './rootRoute';

// The screens anyone can open: signing in and the addresses of e-mailed links.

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

export const publicRoutes = [signInRoute, forgotRoute, verifyRoute, resetRoute, linkRoute, entryPageRoute] as const;
