import type { RecentPatient } from './recentPatients';
import { useWorkspaceState } from './useTabState';

export type { RecentPatient } from './recentPatients';

export interface RecentPatients {
  /** Newest first, at most six. */
  readonly patients: readonly RecentPatient[];
  /** The path of the active tab, or null when none is active. */
  readonly activePath: string | null;
}

/** The patients opened last on this device for the signed-in clinic and user, and the tab shown now. */
export function useRecentPatients(): RecentPatients {
  const { recentPatients, tabs } = useWorkspaceState();
  return { patients: recentPatients, activePath: tabs.activePath };
}
