import { useSyncExternalStore } from 'react';
import { tabStore, type WorkspaceState } from './tabStore';

/** The workspace as it is now; the screen renders again on every change. */
export function useWorkspaceState(): WorkspaceState {
  return useSyncExternalStore(tabStore.subscribe, tabStore.getState, tabStore.getState);
}
