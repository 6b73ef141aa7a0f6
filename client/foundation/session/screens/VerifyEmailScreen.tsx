import { useT } from '../../i18n/useLocale';
import { GoToSignIn } from '../links/GoToSignIn';
import { LinkProblemNote } from '../links/LinkProblemNote';
import { linkProblemMessage } from '../links/linkProblemMessage';
import { useEmailedToken } from '../links/useEmailedToken';
import { useVerifyEmail } from '../links/useVerifyEmail';
import type { TokenSearch } from '../routing/searchSchemas';
import { PublicLayout } from './PublicLayout';

/** Confirms an e-mail address from the link that was e-mailed to it. */
export function VerifyEmailScreen({ token }: TokenSearch) {
  const t = useT();
  const state = useVerifyEmail(useEmailedToken(token));
  return (
    <PublicLayout>
      <h1>{t('auth.verify.title')}</h1>
      {state.kind === 'checking' ? (
        <p className="link-progress" role="status">{t('auth.verify.checking')}</p>
      ) : state.kind === 'verified' ? (
        <div className="alert alert--info">
          <p role="status">{t('auth.verify.done')}</p>
          <GoToSignIn />
        </div>
      ) : (
        <LinkProblemNote message={linkProblemMessage(t, state, 'auth.verify.expired')} />
      )}
    </PublicLayout>
  );
}
