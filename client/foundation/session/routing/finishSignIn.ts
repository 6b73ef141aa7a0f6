import { useCallback } from 'react';
import { useRouter } from '@tanstack/react-router';
import { useStartServices } from '../../app/servicesContext';
import { leaveSession, type LeavingRouter } from './leaving';
import { safeReturnPath } from './safeReturnPath';

/** How the user signed in: the sign-in screen adds a history entry, a login link replaces its own. */
export type SignInVia = 'password' | 'link';

export interface FinishSignInRouter extends LeavingRouter {
  readonly history: { push(path: string): void; replace(path: string): void };
}

export interface FinishSignInOptions {
  readonly graphqlClient: { clearStore(): Promise<unknown> };
  readonly router: FinishSignInRouter;
  /** The `redirect` of the address as it came; checked here. */
  readonly redirect: unknown;
  readonly via: SignInVia;
}

const FAILURE_LOG: Record<SignInVia, string> = {
  password: 'Opening the app after sign-in failed',
  link: 'Opening the app after a login link failed',
};

/** Clears what the previous session left, then opens the checked return path. Never rejects. */
export async function finishSignIn({ graphqlClient, router, redirect, via }: FinishSignInOptions): Promise<void> {
  try {
    await leaveSession({ graphqlClient, router });
    const path = safeReturnPath(redirect);
    if (via === 'link') router.history.replace(path);
    else router.history.push(path);
  } catch (error) {
    console.error(FAILURE_LOG[via], error);
  }
}

/** `finishSignIn` bound to the app's services and router. */
export function useFinishSignIn(): (redirect: unknown, via: SignInVia) => Promise<void> {
  // The signed-in area's GraphQL store, if an earlier session in this page built one.
  const graphqlClient = useStartServices().signedIn;
  const router = useRouter();
  return useCallback(
    (redirect: unknown, via: SignInVia) => finishSignIn({ graphqlClient, router, redirect, via }),
    [graphqlClient, router],
  );
}
