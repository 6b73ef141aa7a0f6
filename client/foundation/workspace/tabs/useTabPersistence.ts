import { useEffect } from 'react';
import { addLeavingStep } from '../../session/routing/leaving';
import { useShell } from '../../shell/context/useShell';
import { readRecentPatients } from './recentPatients';
import { readSavedTabs, savedTabsText } from './savedTabs';
import { pageStorage, readStored, recentPatientsKey, tabsKey, writeStored } from './tabStorage';
import { tabStore } from './tabStore';

/**
 * Fills the tab store from what the signed-in clinic user left on this device and saves every change after that.
 * Unmounting, or leaving the session, stops the saving and empties the store.
 */
export function useTabPersistence(storage: Storage | null = pageStorage()): void {
  const { me, visibleModules } = useShell();
  const companyId = me.company.id;
  const userId = me.user.id;

  useEffect(() => {
    const tabs = tabsKey(companyId, userId);
    const recent = recentPatientsKey(companyId, userId);
    tabStore.restore(
      readSavedTabs(readStored(storage, tabs), visibleModules),
      readRecentPatients(readStored(storage, recent)),
    );
    let saved = tabStore.getState();
    writeStored(storage, tabs, savedTabsText(saved.tabs));
    const unsubscribe = tabStore.subscribe(() => {
      const next = tabStore.getState();
      if (next.tabs !== saved.tabs) writeStored(storage, tabs, savedTabsText(next.tabs));
      if (next.recentPatients !== saved.recentPatients) writeStored(storage, recent, JSON.stringify(next.recentPatients));
      saved = next;
    });
    const stop = () => {
      unsubscribe();
      tabStore.reset();
    };
    const removeLeavingStep = addLeavingStep(stop);
    return () => {
      removeLeavingStep();
      stop();
    };
  }, [storage, companyId, userId, visibleModules]);
}
