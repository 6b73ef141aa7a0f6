import type { Session } from '../types';
import { leaveSession, type LeavingRouter } from './leaving';
import type { SignInSearch } from './searchSchemas';

export interface WatcherRouter extends LeavingRouter {
  readonly state: { readonly location: { readonly pathname: string; readonly href: string } };
  navigate(options: { to: '/sign-in'; search: SignInSearch; replace: true }): Promise<void>;
}

export interface SessionWatcherOptions {
  readonly session: Pick<Session, 'getState' | 'subscribe'>;
  readonly graphqlClient: { clearStore(): Promise<unknown> };
  readonly router: WatcherRouter;
}

function isPublicPath(pathname: string): boolean {
  return pathname === '/sign-in' || pathname.startsWith('/auth/');
}

/**
 * Leaves an ended session once per end and sends the user to sign in again, back to the same address unless they
 * signed out themselves. Returns the function that stops watching.
 */
export function watchSession({ session, graphqlClient, router }: SessionWatcherOptions): () => void {
  let armed = true;
  return session.subscribe((state) => {
    if (state.status === 'signedIn') {
      armed = true;
      return;
    }
    if (state.status !== 'signedOut' || state.reason === null || !armed) return;
    armed = false;
    const { reason } = state;
    const followUp = async () => {
      const current = session.getState();
      if (current.status !== 'signedOut') return;
      const { pathname, href } = router.state.location;
      if (isPublicPath(pathname)) return;
      const search: SignInSearch = reason === 'signedOut' ? { reason } : { reason, redirect: href };
      await router.navigate({ to: '/sign-in', search, replace: true });
    };
    leaveSession({ graphqlClient, router, followUp }).catch((error: unknown) => {
      console.error('Leaving the ended session failed', error);
    });
  });
}
