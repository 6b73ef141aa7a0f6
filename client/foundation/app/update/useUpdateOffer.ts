import { useEffect } from 'react';
import { toast } from 'sonner';
import { useT } from '../../i18n/useLocale';
import { useServices } from '../servicesContext';
import { offerUpdate } from './offerUpdate';
import { sharedUpdateCheck } from './updateCheck';

/** Starts the shared update check when the shell mounts and offers a newer version in a toast. */
export function useUpdateOffer(): void {
  const { platform } = useServices();
  const t = useT();

  useEffect(() => {
    let active = true;
    void sharedUpdateCheck(platform.updater).then((result) => {
      if (active && result.status === 'available') offerUpdate(result.offer, platform.updater, t, toast);
    });
    return () => {
      active = false;
    };
    // The translation is read when the offer is shown; a language change later does not show it again.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [platform]);
}
