import { toast } from 'sonner';
import { useT } from '../../i18n/useLocale';
import { useServices } from '../servicesContext';
import { useSingleFlight } from '../../hooks/useSingleFlight';

/** Ends the session on this device; the session watcher then opens the sign-in screen. */
export function SignOutButton() {
  const t = useT();
  const { session } = useServices();
  const { busy, run } = useSingleFlight();
  const signOut = () =>
    void run(() => session.signOut({ onFailure: () => toast.error(t('shell.signOutFailed')) }));
  return (
    <button type="button" className="sign-out" onClick={signOut} disabled={busy} aria-busy={busy}>
      {t('shell.signOut')}
    </button>
  );
}
