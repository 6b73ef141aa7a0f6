import { TabStrip } from './TabStrip';
import { useFollowAddress } from './useFollowAddress';
import { useTabPersistence } from './useTabPersistence';
import { useTabShortcuts } from './useTabShortcuts';

/** The tabs of the signed-in clinic user: restored and saved, following the address, with their shortcuts. */
export function WorkspaceTabs() {
  // Restoring comes first so that the address shown opens on top of the saved tabs.
  useTabPersistence();
  useFollowAddress();
  useTabShortcuts();
  return <TabStrip />;
}
