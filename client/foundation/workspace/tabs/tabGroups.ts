import type { ModuleId } from '../../shell/modules/modules';
import type { Tab } from './tab';

export interface TabGroup {
  readonly moduleId: ModuleId;
  readonly tabs: readonly Tab[];
}

/** Runs of consecutive tabs of one module, in strip order. */
export function tabGroups(tabs: readonly Tab[]): TabGroup[] {
  const groups: { moduleId: ModuleId; tabs: Tab[] }[] = [];
  for (const tab of tabs) {
    const last = groups.at(-1);
    if (last?.moduleId === tab.moduleId) last.tabs.push(tab);
    else groups.push({ moduleId: tab.moduleId, tabs: [tab] });
  }
  return groups;
}
