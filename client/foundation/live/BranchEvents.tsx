import { useEffect } from 'react';
import { useServices } from '../app/servicesContext';
import { useShell } from '../shell/context/useShell';
import { useModuleRegistry } from '../shell/modules/registry';
import { startBranchEvents } from './branchEvents';

/** Keeps the branch-wide live events open for the current branch; mounted once in the shell layout. Renders nothing. */
export function BranchEvents(): null {
  const { graphqlClient, realtime } = useServices();
  const { branch, granted } = useShell();
  const { liveHandlers } = useModuleRegistry();
  const branchId = branch?.id ?? null;
  const enabledNames = liveHandlers.filter((handler) => handler.enabled(granted)).map((handler) => handler.name).join();

  useEffect(() => {
    if (branchId === null) return undefined;
    return startBranchEvents({ client: graphqlClient, realtime, branchId, granted, handlers: liveHandlers });
    // The subscriptions restart when the branch or the set of enabled handlers changes, not on every new `granted` set.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [graphqlClient, realtime, branchId, liveHandlers, enabledNames]);

  return null;
}
