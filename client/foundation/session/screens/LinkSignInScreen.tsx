import { useT } from '../../i18n/useLocale';
import { LinkProblemNote } from '../links/LinkProblemNote';
import { linkProblemMessage } from '../links/linkProblemMessage';
import { useEmailedToken } from '../links/useEmailedToken';
import { useLinkSignIn } from '../links/useLinkSignIn';
import { usePasswordResetLink } from '../links/usePasswordResetLink';
import { NewPasswordForm } from '../password/NewPasswordForm';
import type { TokenSearch } from '../routing/searchSchemas';
import { PublicLayout } from './PublicLayout';

/** Signs in with a link a clinic owner had e-mailed; a password change owed first shows the new-password form. */
export function LinkSignInScreen({ token }: TokenSearch) {
  const t = useT();
  const state = useLinkSignIn(useEmailedToken(token));
  const resetToken = state.kind === 'mustReset' ? state.resetToken : undefined;
  const reset = usePasswordResetLink(resetToken);

  if (state.kind === 'signingIn') {
    return (
      <PublicLayout>
        <div className="link-progress" role="status" aria-busy="true">
          <span className="spinner" aria-hidden="true" />
          <h1>{t('auth.link.title')}</h1>
        </div>
      </PublicLayout>
    );
  }
  if (state.kind === 'mustReset') {
    return (
      <PublicLayout>
        <h1>{t('auth.reset.title')}</h1>
        {reset.expired ? <LinkProblemNote message={t('auth.reset.expired')} /> : <NewPasswordForm key={resetToken} {...reset.form} />}
      </PublicLayout>
    );
  }
  return (
    <PublicLayout>
      <h1>{t('auth.link.title')}</h1>
      <LinkProblemNote message={linkProblemMessage(t, state, 'auth.link.expired')} />
    </PublicLayout>
  );
}
