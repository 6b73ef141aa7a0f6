import { useId, type ReactNode } from 'react';
import { useLocale } from '../../i18n/useLocale';
import { ModuleIcon } from '../../shell/modules/ModuleIcon';
import { moduleById } from '../../shell/modules/modules';
import type { Tab } from './tab';
import { tabGroups, type TabGroup } from './tabGroups';
import { useRovingTabs, type RovingTabs } from './useRovingTabs';
import { useTabNavigation, type TabNavigation } from './useTabNavigation';
import { useWorkspaceState } from './useTabState';
import './tabStrip.css';

interface TabItemProps {
  readonly tab: Tab;
  readonly active: boolean;
  readonly roving: RovingTabs;
  readonly navigation: TabNavigation;
}

function TabItem({ tab, active, roving, navigation }: TabItemProps) {
  const { t } = useLocale();
  const module = moduleById(tab.moduleId);
  const title = tab.title ?? (module ? t(module.labelKey) : tab.path);
  return (
    <div className={active ? 'workspace-tab workspace-tab--active' : 'workspace-tab'}>
      <button
        ref={roving.register(tab.path)}
        type="button"
        role="tab"
        className="workspace-tab__button"
        aria-selected={active}
        tabIndex={roving.tabStop === tab.path ? 0 : -1}
        onFocus={() => roving.onTabFocus(tab.path)}
        onKeyDown={(event) => roving.onTabKeyDown(event, tab.path)}
        onClick={() => navigation.openPath(tab.path)}
      >
        <ModuleIcon module={tab.moduleId} size={16} />
        <span className="workspace-tab__title">{title}</span>
      </button>
      <button
        type="button"
        className="workspace-tab__close"
        tabIndex={-1}
        aria-label={t('shell.tabs.close', { title })}
        onClick={() => navigation.closePath(tab.path)}
      >
        <span aria-hidden="true">×</span>
      </button>
    </div>
  );
}

function TabGroupView({ group, children }: { readonly group: TabGroup; readonly children: ReactNode }) {
  const { t } = useLocale();
  const labelId = useId();
  const module = moduleById(group.moduleId);
  if (group.tabs.length < 2) return <>{children}</>;
  return (
    <div role="group" className="workspace-tab-group" aria-labelledby={labelId}>
      <span id={labelId} className="workspace-tab-group__label">
        {t('shell.tabs.group', { module: module ? t(module.labelKey) : group.moduleId, count: group.tabs.length })}
      </span>
      {children}
    </div>
  );
}

/** The open screens, grouped by module; one of them is in the page's tab order. */
export function TabStrip() {
  const { t, dir } = useLocale();
  const { tabs, activePath } = useWorkspaceState().tabs;
  const navigation = useTabNavigation();
  const roving = useRovingTabs(tabs, activePath, dir, navigation);
  if (tabs.length === 0) return null;
  return (
    <div role="tablist" aria-label={t('shell.tabs.strip')} className="workspace-tabs" onBlur={roving.onStripBlur}>
      {tabGroups(tabs).map((group) => (
        <TabGroupView key={group.tabs[0]!.path} group={group}>
          {group.tabs.map((tab) => (
            <TabItem key={tab.path} tab={tab} active={tab.path === activePath} roving={roving} navigation={navigation} />
          ))}
        </TabGroupView>
      ))}
    </div>
  );
}
