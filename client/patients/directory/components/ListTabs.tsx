import * as Menu from '@radix-ui/react-dropdown-menu';
import type { KeyboardEvent } from 'react';
import { useLocale } from '../../../foundation/i18n/useLocale';
import { DUE_RANGES, type DirectoryList, type DueRange } from '../directoryTypes';
import { tabMove } from '../tabKeys';

const TAB_LISTS: readonly DirectoryList[] = ['all', 'mine', 'pending', 'recalls'];
const MORE_LISTS: readonly DirectoryList[] = ['disabled', 'duplicates', 'merges', 'groups'];

export interface ListTabsProps {
  readonly list: DirectoryList;
  readonly mayRemind: boolean;
  readonly onList: (list: DirectoryList) => void;
  readonly due: DueRange;
  readonly onDue: (due: DueRange) => void;
}

/** The named lists as tabs, the rarer ones in a "More" menu (the chosen one shown as a tab), and the recall range. */
export function ListTabs({ list, mayRemind, onList, due, onDue }: ListTabsProps) {
  const { t, dir } = useLocale();
  const tabs = [...TAB_LISTS, ...(mayRemind ? (['remind'] as const) : []), ...(MORE_LISTS.includes(list) ? [list] : [])];
  const moveFocus = (event: KeyboardEvent<HTMLButtonElement>, index: number) => {
    const next = tabMove(event.key, index, tabs.length, dir === 'rtl');
    if (next === null) return;
    event.preventDefault();
    event.currentTarget.parentElement?.querySelectorAll<HTMLButtonElement>('[role="tab"]')[next]?.focus();
  };
  return (
    <div className="directory-lists">
      <div role="tablist" aria-label={t('patients.directory.lists.label')} className="directory-lists__tabs">
        {tabs.map((tab, index) => (
          <button
            key={tab}
            type="button"
            role="tab"
            aria-selected={tab === list}
            tabIndex={tab === list ? 0 : -1}
            onKeyDown={(event) => moveFocus(event, index)}
            className="directory-lists__tab"
            onClick={() => onList(tab)}
          >
            {t(`patients.directory.lists.${tab}`)}
          </button>
        ))}
      </div>
      <Menu.Root dir={dir}>
        <Menu.Trigger className="directory-button">{t('patients.directory.lists.more')}</Menu.Trigger>
        <Menu.Portal>
          <Menu.Content className="menu" align="start" sideOffset={6}>
            <Menu.RadioGroup value={list} onValueChange={(value) => onList(value as DirectoryList)}>
              {MORE_LISTS.map((option) => (
                <Menu.RadioItem key={option} value={option} className="menu__item">
                  <Menu.ItemIndicator className="menu__check" aria-hidden="true">✓</Menu.ItemIndicator>
                  {t(`patients.directory.lists.${option}`)}
                </Menu.RadioItem>
              ))}
            </Menu.RadioGroup>
          </Menu.Content>
        </Menu.Portal>
      </Menu.Root>
      {list === 'recalls' && (
        <div role="group" aria-label={t('patients.directory.due.label')} className="directory-lists__due">
          {DUE_RANGES.map((range) => (
            <button key={range} type="button" aria-pressed={range === due} className="directory-chip-button" onClick={() => onDue(range)}>
              {t(`patients.directory.due.${range}`)}
            </button>
          ))}
        </div>
      )}
    </div>
  );
}
