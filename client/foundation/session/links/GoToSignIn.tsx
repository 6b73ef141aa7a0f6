import { useRouter } from '@tanstack/react-router';
import { useT } from '../../i18n/useLocale';

/** The way out of every e-mailed-link screen. */
export function GoToSignIn() {
  const t = useT();
  const router = useRouter();
  return (
    <button type="button" className="button" onClick={() => void router.navigate({ to: '/sign-in' })}>
      {t('auth.links.goToSignIn')}
    </button>
  );
}
