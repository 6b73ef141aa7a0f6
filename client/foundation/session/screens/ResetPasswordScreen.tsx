import { useT } from '../../i18n/useLocale';
import { LinkProblemNote } from '../links/LinkProblemNote';
import { useEmailedToken } from '../links/useEmailedToken';
import { usePasswordResetLink } from '../links/usePasswordResetLink';
import { NewPasswordForm } from '../password/NewPasswordForm';
import type { TokenSearch } from '../routing/searchSchemas';
import { PublicLayout } from './PublicLayout';

/** Sets a new password from the link e-mailed after "Forgot password?". */
export function ResetPasswordScreen({ token }: TokenSearch) {
  const t = useT();
  const held = useEmailedToken(token);
  const reset = usePasswordResetLink(held);
  return (
    <PublicLayout>
      <h1>{t('auth.reset.title')}</h1>
      {reset.expired ? <LinkProblemNote message={t('auth.reset.expired')} /> : <NewPasswordForm key={held} {...reset.form} />}
    </PublicLayout>
  );
}
