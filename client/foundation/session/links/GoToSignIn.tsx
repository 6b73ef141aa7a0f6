import { useRouter } from '@tanstack/react-router';
import { useT } from '../../i18n/useLocale';

/** The way out of every e-mailed-link screen: the main action where nothing else is left to do, else a quiet one. */
export function GoToSignIn({ quiet = false }: { readonly quiet?: boolean }) {
  const t = useT();
  const router = useRouter();
  return (
    <button
      type="button"
      className={quiet ? 'button button--quiet public-layout__back' : 'button'}
      onClick={() => void router.navigate({ to: '/sign-in' })}
    >
      {t('auth.links.goToSignIn')}
    </button>
  );
}
