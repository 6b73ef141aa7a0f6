import { useLocation } from '@tanstack/react-router';
import { useEffect } from 'react';
import { useShell } from '../../shell/context/useShell';
import { tabOwner } from './tabOwner';
import { tabStore } from './tabStore';

/** Opens or activates the tab of every address shown; an address no visible module owns leaves no tab active. */
export function useFollowAddress(): void {
  const { visibleModules } = useShell();
  const pathname = useLocation({ select: (location) => location.pathname });
  const href = useLocation({ select: (location) => location.href });

  useEffect(() => {
    const owner = tabOwner(pathname, visibleModules);
    if (owner) tabStore.open({ path: pathname, moduleId: owner.id, href });
    else tabStore.deactivate();
  }, [pathname, href, visibleModules]);
}
