import { useLocation, useMatch } from '@tanstack/react-router';
import { useEffect } from 'react';
import { tabStore } from './tabStore';
import { useWorkspaceState } from './useTabState';

const withoutTrailingSlash = (path: string) => (path.length > 1 && path.endsWith('/') ? path.slice(0, -1) : path);

/**
 * Names the tab of the calling screen, for example after a patient's name: applied while the screen's own route is
 * the address shown and a tab exists for it. Null leaves the tab with its module's label.
 */
export function useTabTitle(title: string | null): void {
  const routePath = withoutTrailingSlash(useMatch({ strict: false, select: (match) => match.pathname }));
  const pathname = useLocation({ select: (location) => location.pathname });
  const hasTab = useWorkspaceState().tabs.tabs.some((tab) => tab.path === pathname);

  useEffect(() => {
    if (hasTab && routePath === pathname) tabStore.setTitle(pathname, title ?? undefined);
  }, [hasTab, routePath, pathname, title]);
}
