import { useEffect } from 'react';
import { useServices } from '../app/servicesContext';
import { useShell } from '../shell/context/useShell';
import { branchEventHandlers } from './branchEventHandlers';
import { startBranchEvents } from './branchEvents';

/** Keeps the branch-wide live events open for the current branch; mounted once in the shell layout. Renders nothing. */
export function BranchEvents(): null {
  const { graphqlClient, realtime } = useServices();
  const { branch, granted } = useShell();
  const branchId = branch?.id ?? null;
  const enabledNames = branchEventHandlers.filter((handler) => handler.enabled(granted)).map((handler) => handler.name).join();

  useEffect(() => {
    if (branchId === null) return undefined;
    return startBranchEvents({ client: graphqlClient, realtime, branchId, granted, handlers: branchEventHandlers });
    // The subscriptions restart when the branch or the set of enabled handlers changes, not on every new `granted` set.
  }, [graphqlClient, realtime, branchId, enabledNames]);

  return null;
}
