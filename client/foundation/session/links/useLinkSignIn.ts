import { toast } from 'sonner';
import { ApiError } from '../../api/apiError';
import { plainApiError } from '../../api/plainApiError';
import { useStartServices } from '../../app/servicesContext';
import { useT } from '../../i18n/useLocale';
import type { Translate } from '../../i18n/translator';
import { passwordResetTokenOf } from '../authApi';
import { useFinishSignIn } from '../routing/finishSignIn';
import type { ClientSession } from '../session';
import type { SessionTokens } from '../types';
import { EXPIRED, linkProblemOf, type LinkProblem } from './linkProblem';
import { useLinkAction } from './useLinkAction';

export type LinkSignInState =
  | { readonly kind: 'signingIn' }
  | { readonly kind: 'mustReset'; readonly resetToken: string }
  | LinkProblem;

/**
 * Ends whatever session this device holds before a link's session takes over, telling the server. A session that
 * could not be checked is ended as well; its failure is only logged.
 */
async function endCurrentSession(session: ClientSession, t: Translate): Promise<void> {
  const state = await session.restore();
  if (state.status === 'signedIn') {
    await session.signOut({ onFailure: () => toast.error(t('shell.signOutFailed')) });
  } else if (state.status === 'unreachable') {
    await session.signOut({
      onFailure: (error) => console.error('Ending the unchecked session before a login link failed', error),
    });
  }
}

/** Signs in with a sign-in link's token and opens the app; a missing token reads as an expired link. */
export function useLinkSignIn(token: string | undefined): LinkSignInState {
  const { authApi, session } = useStartServices();
  const t = useT();
  const finishSignIn = useFinishSignIn();

  const result = useLinkAction(token, async (value): Promise<LinkSignInState> => {
    let tokens: SessionTokens;
    try {
      tokens = await authApi.signInWithLink(value);
    } catch (error) {
      const apiError = plainApiError(error);
      const resetToken = passwordResetTokenOf(apiError);
      return resetToken === undefined ? linkProblemOf(apiError) : { kind: 'mustReset', resetToken };
    }
    await endCurrentSession(session, t);
    try {
      await session.accept(tokens);
    } catch (error) {
      console.error('Taking over the session with a login link failed', error);
      return { kind: 'failed', error: new ApiError('UNKNOWN') };
    }
    await finishSignIn('/', 'link');
    return { kind: 'signingIn' };
  });

  if (token === undefined) return EXPIRED;
  return result ?? { kind: 'signingIn' };
}
