import * as Tooltip from '@radix-ui/react-tooltip';
import { Outlet, useLocation, useMatches } from '@tanstack/react-router';
import { useLayoutEffect, useRef } from 'react';
import { useUpdateOffer } from '../../app/update/useUpdateOffer';
import { BranchEvents } from '../../live/BranchEvents';
import { WorkspaceTabs } from '../../workspace/tabs/WorkspaceTabs';
import { NavigationRail } from './NavigationRail';
import { PreviewBanner } from './PreviewBanner';
import { SkipLink } from './SkipLink';
import { TopBar } from './TopBar';
import './shell.css';

/** Every signed-in screen inside the rail and the top bar; the content area starts at the top on every address. */
export function ShellLayout() {
  useUpdateOffer();
  const content = useRef<HTMLElement>(null);
  const href = useLocation({ select: (location) => location.href });
  const fullBleed = useMatches({ select: (matches) => matches.some((match) => match.staticData.fullBleed === true) });

  useLayoutEffect(() => {
    const area = content.current;
    if (!area) return;
    area.scrollTop = 0;
    area.scrollLeft = 0;
  }, [href]);

  return (
    <Tooltip.Provider delayDuration={400}>
      <div className="shell">
        <BranchEvents />
        <SkipLink target={content} />
        <PreviewBanner />
        <div className="shell__body">
          <NavigationRail />
          <div className="shell__page">
            <TopBar />
            <WorkspaceTabs />
            <main
              id="main-content"
              ref={content}
              tabIndex={-1}
              className={fullBleed ? 'shell__content shell__content--full-bleed' : 'shell__content'}
            >
              <Outlet />
            </main>
          </div>
        </div>
      </div>
    </Tooltip.Provider>
  );
}
