import { redirect } from '@tanstack/react-router';
import { UnreachableError } from '../../api/apiError';
import type { Session } from '../types';
import type { SignInSearch } from './searchSchemas';

/**
 * Runs before any signed-in screen loads: resumes the session if there is one. A session that cannot be checked
 * shows the unreachable screen and keeps the stored token; anyone not signed in goes to sign in and comes back.
 */
export async function requireSignedIn(session: Pick<Session, 'restore'>, requestedHref: string): Promise<void> {
  const state = await session.restore();
  if (state.status === 'signedIn') return;
  if (state.status === 'unreachable') throw new UnreachableError();
  const search: SignInSearch = { redirect: requestedHref };
  if (state.status === 'signedOut' && state.reason !== null) search.reason = state.reason;
  throw redirect({ to: '/sign-in', search });
}
